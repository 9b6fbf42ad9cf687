// One playback of a movie: its sound goes to the device, its frames to whoever draws them.
#pragma once

#include <QImage>
#include <QObject>
#include <QTemporaryFile>
#include <QUrl>

#include <functional>
#include <memory>

struct mpv_event;
struct mpv_handle;
struct mpv_render_context;

namespace torvela {

struct MpvLibrary;

/// Plays from its construction to its destruction. Times are in seconds.
class Video : public QObject {
public:
    struct Source {
        QUrl url;       ///< an address; unused when `file` is given
        QString caFile; ///< unless empty, trusted beside the system's certificates
        bool audible = false;
        bool stepped = false; ///< time passes by `step` alone, and the picture changes only at a seek
        /// A local file, open for reading, which the player reads through its descriptor and never by name.
        /// It stays open until the Video is gone.
        std::shared_ptr<const QFile> file;
    };

    enum class End { finished, failed };

    /// Neither is called from inside one of Video's functions. `ended` comes once, and may destroy the Video.
    struct Listeners {
        std::function<void()> changed; ///< the frame or the position
        std::function<void(End)> ended;
    };

    Video(const Source& source, Listeners listeners);
    ~Video() override;

    /// Until the movie has either begun or failed.
    bool opening() const { return m_opening; }

    bool paused() const { return m_paused; }
    void setPaused(bool paused);

    double position() const { return m_position; }
    double duration() const { return m_duration; } ///< 0 while unknown
    void seek(double position);
    /// Lets time pass in a stepped movie. False once that is over; `ended` is not called for this.
    bool step(double time);

    /// The present picture, fitted into `pixels` between black bars.
    const QImage& frame(QSize pixels);

private:
    bool start(const Source& source);
    void trust(const QString& host, const QString& caFile);
    void command(const QByteArrayList& words);
    void takeEvents();
    void take(const mpv_event& event);
    void takeFrame();
    void render();
    void end(End how);

    Listeners m_listeners;
    const bool m_stepped;
    std::shared_ptr<const MpvLibrary> m_mpv;
    mpv_handle* m_player = nullptr;
    mpv_render_context* m_renderer = nullptr;
    std::shared_ptr<const QFile> m_file;
    QTemporaryFile m_trusted;
    QImage m_frame{64, 36, QImage::Format_RGB32};
    bool m_opening = true;
    bool m_paused = false;
    double m_position = 0;
    double m_duration = 0;
};

} // namespace torvela
