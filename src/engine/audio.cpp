/*
 * Plays sounds and one piece of music on numbered channels, while the clock and not the device
 * decides when a sound is over. `play` claims a channel and marks it with a new serial; then music
 * goes to `startMusic`, and other sounds go through `load` and `sound` with an end task on the
 * clock. `silence` is the way a channel is given up early. The device opens at first need and
 * closes on suspension, so whatever must outlast it, such as volumes and the music's path, is kept
 * here.
 */
#include "engine/audio.h"

#include "base/log.h"
#include "engine/mixerLibrary.h"

namespace torvela {
namespace {

constexpr int sampleRate = 44100;
constexpr int bytesPerFrame = 4; // 16 bits, two sides
constexpr int bufferFrames = 2048;

/// Only for use once the library is known to be there.
const MixerLibrary& mixer()
{
    return *MixerLibrary::load();
}

/// The system's own driver when none is named. Nothing about the format may change: lengths rest on it.
bool openMixer(const char* driver)
{
    mixer().setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_NORMAL);
    if (driver)
        mixer().setHint(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    if (mixer().start(SDL_INIT_AUDIO) != 0)
        return false;
    if (mixer().openDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0)
        return true;
    // Undoes the start, so that a second try with another driver begins afresh.
    mixer().quit(SDL_INIT_AUDIO);
    return false;
}

} // namespace

// A chunk exists only if the library decoded it, so `mixer` may be used here.
void Audio::FreeChunk::operator()(Mix_Chunk* chunk) const
{
    mixer().freeChunk(chunk);
}

/// Streamed: decoded whole, a minute of music would take ten megabytes and hold up its scene.
class Audio::Music {
public:
    explicit Music(const QString& file) : m_stream(mixer().loadMusic(file.toLocal8Bit().constData()))
    {
        if (!m_stream || mixer().playMusic(m_stream, -1) != 0)
            logError("can't decode " + file);
    }
    ~Music() { mixer().freeMusic(m_stream); }
    Q_DISABLE_COPY_MOVE(Music)

private:
    Mix_Music* m_stream;
};

Audio::Audio(Clock& clock, Assets& assets, bool audible)
    : m_clock(clock), m_assets(assets), m_audible(audible)
{
}

Audio::~Audio()
{
    closeDevice();
}

Audio::Voice Audio::play(const QString& name, QObject& owner, Action ended, const Options& options)
{
    const int number = options.channel.value_or(freeChannel());
    // Taking over a busy channel cancels its end task, so the earlier sound's `ended` never runs.
    if (number > 0)
        silence(number);
    Channel& channel = m_channels.at(number);
    channel.serial = ++m_lastSerial;
    if (m_onStart)
        m_onStart(name);

    if (options.loops < 0) {
        // If the old music was on `number`, the call above has already set `m_musicChannel` to 0,
        // so the serial just given isn't wiped here.
        if (m_musicChannel > 0)
            silence(m_musicChannel);
        m_musicPath = Assets::sound + name;
        m_musicChannel = m_assets.require(m_musicPath) ? number : 0;
        startMusic();
    } else {
        Mix_Chunk* chunk = load(name);
        sound(number, chunk, options.loops);
        // 176400 bytes are 44100 frames, or 1000 ms; with `loops` at 2 the end comes after 3000
        // ms. Without a chunk the length is 0, and `ended` still runs from the clock, not from
        // inside `play`.
        const Clock::Ms length = chunk ? Clock::Ms(chunk->alen) / bytesPerFrame * 1000 / sampleRate : 0;
        // The task belongs to this object and only watches the caller's `owner`: the channel must
        // come free even if that owner is gone.
        channel.end = m_clock.after(*this, length * (options.loops + 1),
                                    [&channel, owner = QPointer(&owner), ended = std::move(ended)] {
                                        // The channel is freed before `ended` runs, since `ended`
                                        // may call `play` and be given this same channel.
                                        channel.serial = 0;
                                        channel.end = {};
                                        if (owner && ended)
                                            ended();
                                    });
    }
    return {number, channel.serial};
}

void Audio::stop(Voice voice)
{
    if (voice.serial != 0 && m_channels.at(voice.channel).serial == voice.serial)
        silence(voice.channel);
}

void Audio::stopAll()
{
    for (int channel = 0; channel <= channelCount; ++channel)
        silence(channel);
}

void Audio::setVolume(int channel, double volume)
{
    m_channels.at(channel).volume = volume;
    if (!m_open)
        return;
    mixer().setVolume(channel - 1, int(volume * MIX_MAX_VOLUME));
    if (channel == m_musicChannel)
        mixer().setMusicVolume(int(volume * MIX_MAX_VOLUME));
}

void Audio::setSuspended(bool suspended)
{
    // Set before `startMusic`, which does nothing while this is true. The music then starts from
    // its beginning.
    m_suspended = suspended;
    if (suspended)
        closeDevice();
    else
        startMusic();
}

bool Audio::openDevice()
{
    if (!m_open && MixerLibrary::load()) {
        // The dummy driver serves when no sound is wanted or the system's driver fails: files can
        // still be decoded, and so their lengths are known.
        m_open = (m_audible && openMixer(nullptr)) || openMixer("dummy");
        if (m_open)
            mixer().allocateChannels(channelCount);
    }
    return m_open;
}

void Audio::closeDevice()
{
    if (!m_open)
        return;
    // The stream is freed while the mixer is still open. Dropping it also lets `startMusic` make a
    // new one later.
    m_music.reset();
    mixer().closeDevice();
    mixer().quit(SDL_INIT_AUDIO);
    m_open = false;
}

Mix_Chunk* Audio::load(const QString& name)
{
    // A failed load stays in the map as null, so it is neither tried nor logged again.
    const auto [entry, isNew] = m_chunks.try_emplace(name);
    if (const QString path = Assets::sound + name; isNew && m_assets.require(path) && openDevice()) {
        entry->second.reset(mixer().loadChunk(m_assets.file(path).toLocal8Bit().constData()));
        if (!entry->second)
            logError("can't decode " + path);
    }
    return entry->second.get();
}

void Audio::sound(int channel, Mix_Chunk* chunk, int loops)
{
    // Channel 0 must stop here: it would reach the mixer as -1, which SDL_mixer takes to mean any
    // free channel.
    if (!chunk || channel == 0 || !m_audible || m_suspended || !openDevice())
        return;
    setVolume(channel, m_channels.at(channel).volume);
    mixer().playChannel(channel - 1, chunk, loops);
}

void Audio::startMusic()
{
    if (m_musicChannel == 0 || m_music || !m_audible || m_suspended || !openDevice())
        return;
    setVolume(m_musicChannel, m_channels.at(m_musicChannel).volume);
    m_music = std::make_unique<Music>(m_assets.file(m_musicPath));
}

int Audio::freeChannel() const
{
    for (int channel = 1; channel <= channelCount; ++channel)
        if (m_channels.at(channel).serial == 0)
            return channel;
    return 0;
}

void Audio::silence(int channel)
{
    Channel& state = m_channels.at(channel);
    // For channel 0 this would pass -1, which halts every channel.
    if (state.serial != 0 && channel > 0 && m_open && m_audible)
        mixer().haltChannel(channel - 1);
    if (channel == m_musicChannel) {
        m_music.reset();
        m_musicChannel = 0;
    }
    state.end.cancel();
    // Only the volume outlives the sound; serial 0 marks the channel as free.
    state = {.volume = state.volume};
}

} // namespace torvela
