#include "engine/video.h"

#include "base/log.h"
#include "engine/mpvLibrary.h"
#include "engine/trust.h"

#include <array>
#include <clocale>
#include <span>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace torvela {
namespace {

constexpr std::pair<const char*, const char*> options[] = {
    {"vo", "libmpv"},
    {"audio-fallback-to-null", "yes"},
    {"tls-verify", "yes"},
    {"network-timeout", "15"},
    // A lesson's movie is a few minutes long. 8 MiB ahead is half a minute and more at the bit rates that a
    // phone is sent, enough to ride out a poor connection; 2 MiB behind lets a child go back a few seconds
    // without a new request. Two decoder threads keep up with such a movie, and each further thread holds
    // frames of its own.
    {"demuxer-max-bytes", "8MiB"},
    {"demuxer-max-back-bytes", "2MiB"},
    {"cache-on-disk", "no"},
    {"vd-lavc-threads", "2"},
    {"hr-seek", "yes"},
    {"sws-scaler", "bilinear"},
    {"video-timing-offset", "0"}, // a frame is announced when it is due, so nothing has to wait for it
    // No scripts, and no other programs.
    {"ytdl", "no"},
    {"osc", "no"},
    {"osd-level", "0"},
    {"load-scripts", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
};

/// Nor other files found beside a movie: subtitles, sound tracks, cover art. Without these the player would
/// look, so it is not started.
constexpr std::pair<const char*, const char*> requiredOptions[] = {
    {"autoload-files", "no"},
    {"sub-auto", "no"},
    {"audio-file-auto", "no"},
    {"cover-art-auto", "no"},
};

/// A stream that breaks off is reported like one that is over; only its position tells them apart.
constexpr double endTolerance = 1.5;

enum Observed : uint64_t { observedPosition = 1, observedDuration };

/// The decoder's frames are a megabyte or more each. Left to itself, the heap raises its threshold for
/// mapping a block of its own to the size of the largest block freed, and the frames would come from the
/// heaps of the player's threads, which keep their pages after the movie: so while a movie plays, each large
/// block is mapped on its own and goes back whole when it is freed.
void mapLargeBlocks()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

/// A threshold once set stays, and each large picture that the app then draws would be mapped, and its pages
/// faulted in, afresh at each frame. After the movie the threshold is where the heap itself would have raised
/// it at most, and the pages that the player's threads freed go back to the system.
void restoreTheHeap()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    malloc_trim(0);
#endif
}

/// A callback for the player's threads that hands over to the event thread.
template <auto member>
void post(void* video)
{
    auto* self = static_cast<Video*>(video);
    QMetaObject::invokeMethod(
        self, [self] { (self->*member)(); }, Qt::QueuedConnection);
}

} // namespace

Video::Video(const Source& source, Listeners listeners)
    : m_listeners(std::move(listeners)), m_stepped(source.stepped)
{
    m_frame.fill(Qt::black);
    if (!start(source))
        end(End::failed);
}

/// A phone sends away first the app that holds the most, so all that the movie took goes back now: the player
/// with its caches, its library, the picture and the pages that its threads freed.
Video::~Video()
{
    if (m_renderer)
        m_mpv->destroyRenderer(m_renderer);
    if (m_player)
        m_mpv->destroy(m_player);
    m_mpv.reset();
    m_frame = {};
    restoreTheHeap();
}

bool Video::start(const Source& source)
{
    const auto& [url, caFile, audible, stepped, file] = source;
    std::setlocale(LC_NUMERIC, "C"); // the player refuses to start under any other
    mapLargeBlocks();
    m_mpv = MpvLibrary::load();
    m_player = m_mpv ? m_mpv->create() : nullptr;
    if (!m_player)
        return false;
    for (const auto& [name, value] : options)
        m_mpv->setOption(m_player, name, value);
    for (const auto& [name, value] : requiredOptions)
        if (m_mpv->setOption(m_player, name, value) < 0) {
            logError(QString("movies can't be played: the player has no option %1").arg(name));
            return false;
        }
    m_mpv->setOption(m_player, "ao", audible ? "pulse,alsa" : "null");
    m_mpv->setOption(m_player, "pause", stepped ? "yes" : "no");
    if (file) { // it may be a playlist in disguise, which could name any other file
        m_file = file;
        m_mpv->setOption(m_player, "access-references", "no");
    } else if (!caFile.isEmpty()) {
        trust(url.host(), caFile);
    }

    std::array<mpv_render_param, 2> software{
        {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)}, {}}};
    if (m_mpv->initialize(m_player) < 0 || m_mpv->createRenderer(&m_renderer, m_player, software.data()) < 0)
        return false;
    if (!stepped)
        m_mpv->observe(m_player, observedPosition, "time-pos", MPV_FORMAT_DOUBLE);
    m_mpv->observe(m_player, observedDuration, "duration", MPV_FORMAT_DOUBLE);
    m_mpv->onWakeUp(m_player, post<&Video::takeEvents>, this);
    m_mpv->onRendererUpdate(m_renderer, post<&Video::takeFrame>, this);
    command({"loadfile", file ? "fd://" + QByteArray::number(file->handle()) : url.toEncoded()});
    return true;
}

/// The player takes one file in place of the system's certificates.
void Video::trust(const QString& host, const QString& caFile)
{
    if (!m_trusted.open())
        return;
    for (const auto& certificate : certificatesTrustedFor(host, caFile))
        m_trusted.write(certificate.toPem());
    m_trusted.flush();
    m_mpv->setOption(m_player, "tls-ca-file", QFile::encodeName(m_trusted.fileName()).constData());
}

void Video::setPaused(bool paused)
{
    m_paused = paused;
    command({"set", "pause", paused || m_stepped ? "yes" : "no"});
}

void Video::seek(double position)
{
    m_position = position;
    command({"seek", QByteArray::number(position, 'f', 3), "absolute"});
}

bool Video::step(double time)
{
    if (!m_opening && !m_paused)
        m_position += time;
    return m_duration == 0 || m_position < m_duration;
}

void Video::command(const QByteArrayList& words)
{
    if (!m_renderer)
        return;
    std::vector<const char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), &QByteArray::constData);
    m_mpv->command(m_player, 0, arguments.data());
}

void Video::takeEvents()
{
    for (const mpv_event* event; (event = m_mpv->nextEvent(m_player, 0))->event_id != MPV_EVENT_NONE;)
        take(*event);
    m_listeners.changed();
}

void Video::take(const mpv_event& event)
{
    if (event.event_id == MPV_EVENT_PLAYBACK_RESTART) {
        m_opening = false;
        if (m_stepped) // the steps may all be taken before another event is
            m_mpv->getProperty(m_player, "duration", MPV_FORMAT_DOUBLE, &m_duration);
    } else if (event.event_id == MPV_EVENT_PROPERTY_CHANGE) {
        const auto& property = *static_cast<const mpv_event_property*>(event.data);
        double& value = event.reply_userdata == observedPosition ? m_position : m_duration;
        if (property.format == MPV_FORMAT_DOUBLE)
            value = *static_cast<const double*>(property.data);
    } else if (event.event_id == MPV_EVENT_END_FILE) {
        const auto reason = static_cast<const mpv_event_end_file*>(event.data)->reason;
        const bool whole = !m_opening && m_position >= m_duration - endTolerance;
        end(reason == MPV_END_FILE_REASON_EOF && whole ? End::finished : End::failed);
    }
}

void Video::takeFrame()
{
    if (m_mpv->updateRenderer(m_renderer) & MPV_RENDER_UPDATE_FRAME) {
        render();
        m_listeners.changed();
    }
}

const QImage& Video::frame(QSize pixels)
{
    if (m_renderer && pixels != m_frame.size() && !pixels.isEmpty()) {
        m_frame = QImage(pixels, QImage::Format_RGB32);
        render();
    }
    return m_frame;
}

void Video::render()
{
    std::array size{m_frame.width(), m_frame.height()};
    auto stride = static_cast<size_t>(m_frame.bytesPerLine());
    int waitUntilDue = 0;
    std::array<mpv_render_param, 6> target{{{MPV_RENDER_PARAM_SW_SIZE, size.data()},
                                            {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},
                                            {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                            {MPV_RENDER_PARAM_SW_POINTER, m_frame.bits()},
                                            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &waitUntilDue},
                                            {}}};
    m_mpv->render(m_renderer, target.data());
    // The player leaves the fourth byte undefined, and Qt needs it opaque.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(m_frame.bits()), size[0] * size[1]))
        pixel |= 0xff000000;
}

void Video::end(End how)
{
    QMetaObject::invokeMethod(
        this,
        [this, how] {
            m_opening = false;
            if (const auto ended = std::exchange(m_listeners.ended, {}))
                ended(how);
        },
        Qt::QueuedConnection);
}

} // namespace torvela
