// The movie player's screen: the picture, a pause button, a seek bar and a close button.
#pragma once

#include "engine/video.h"
#include "engine/widgets/button.h"
#include "engine/widgets/seekBar.h"

namespace torvela {

class MoviePlayer : public Node {
public:
    /// Closing counts as finishing.
    using Listener = std::function<void(Video::End)>;

    /// Covers the whole screen and plays at once. At the end it removes itself and then calls `ended`.
    MoviePlayer(Node& parent, const Video::Source& source, Listener ended);

    const Video& video() const { return m_video; }
    void setPaused(bool paused);
    void close() { end(Video::End::finished); }

private:
    void togglePause() { setPaused(!m_video.paused()); }
    void addControls(Box bar);
    void refresh();
    void end(Video::End how);

    Listener m_ended;
    Video m_video;
    Node* m_picture = nullptr;
    Node* m_waiting = nullptr;
    Node* m_pauseMark = nullptr;
    SeekBar* m_seekBar = nullptr;
};

} // namespace torvela
