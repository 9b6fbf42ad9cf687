// Sound on 32 channels. A sound ends when its length has passed on the clock, whatever the device does.
#pragma once

#include "engine/assets.h"
#include "engine/clock.h"

#include <array>

struct Mix_Chunk;

namespace torvela {

class Audio : public QObject {
public:
    static constexpr int channelCount = 32;

    struct Options {
        /// Repeats after the first time; -1 without end. That is music, of which one piece sounds at a time.
        int loops = 0;
        std::optional<int> channel; ///< 1 to 32; the first free one when absent
    };

    /// One playing of a sound. It can be stopped without harm to a later sound on the same channel.
    struct Voice {
        int channel = 0;
        quint64 serial = 0;
    };

    /// Inaudible, it opens no sound device but keeps the same time.
    Audio(Clock& clock, Assets& assets, bool audible);
    ~Audio() override;

    /// `name` is a file in "sound/", decoded at its first use; music is decoded as it plays. `ended` also
    /// runs for a missing or broken file, but never for a sound that was stopped.
    Voice play(const QString& name, QObject& owner, Action ended, const Options& options);
    void stop(Voice voice);
    void stopAll();
    void setVolume(int channel, double volume);

    /// Gives the device back while the app is away; what loops is taken up again afterwards.
    void setSuspended(bool suspended);

    /// Learns the name of every sound that starts.
    void onStart(std::function<void(const QString&)> listener) { m_onStart = std::move(listener); }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    class Music;
    struct Channel {
        quint64 serial = 0; ///< 0 while free
        double volume = 1;
        Clock::Handle end;
    };

    bool openDevice();
    void closeDevice();
    Mix_Chunk* load(const QString& name);
    void sound(int channel, Mix_Chunk* chunk, int loops);
    void startMusic();
    int freeChannel() const;
    void silence(int channel);

    Clock& m_clock;
    Assets& m_assets;
    bool m_audible;
    bool m_open = false;
    bool m_suspended = false;
    std::map<QString, std::unique_ptr<Mix_Chunk, FreeChunk>> m_chunks;
    std::array<Channel, channelCount + 1> m_channels; ///< by number; 0 serves the overflow, silently
    int m_musicChannel = 0;                           ///< 0 without music
    QString m_musicPath;
    std::unique_ptr<Music> m_music; ///< while it sounds
    quint64 m_lastSerial = 0;
    std::function<void(const QString&)> m_onStart;
};

} // namespace torvela
