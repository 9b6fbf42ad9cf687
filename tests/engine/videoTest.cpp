/*
 * Plays one short movie through `Video`, over HTTPS from a server inside the test and from an open
 * local file, and checks how playing ends. The listener writes that into `end`, and the tests wait
 * until it holds a value. Since `end` is shared by the videos of a test, it has to be reset before
 * another one is opened. The last test checks which libraries stay in the process once the videos
 * are gone.
 */
#include "engine/video.h"

#include "support/scriptedServer.h"
#include "support/waiting.h"

#include <gmock/gmock.h>
#include <mpv/client.h>

#include <dlfcn.h>
#include <link.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace torvela;

namespace {

struct VideoTest : testing::Test {
    LocalServer server;
    QString caFile = server.config().server.caFile;
    QUrl movie = server.config().video.url + "/abcdefghijkl.mp4";
    std::optional<Video::End> end;
    Video::Listeners listeners{[] {}, [this](Video::End how) { end = how; }};

    /// Until it has ended, from half a second before its end.
    void playTheEnd(Video& video)
    {
        // Paused first, so that the movie cannot run on while its length is awaited. Until the
        // length is known, the seek would aim at 0 - 0.5, before the start.
        video.setPaused(true);
        waitUntil([&] { return !video.opening() && video.duration() > 0; });
        video.seek(video.duration() - 0.5);
        video.setPaused(false);
        waitUntil([this] { return end.has_value(); });
    }

    std::optional<Video::End> play(const QUrl& source, const QString& trusted)
    {
        // An end left by the movie before would satisfy the wait at once.
        end.reset();
        const Video video({source, trusted}, listeners);
        waitUntil([this] { return end.has_value(); });
        return end;
    }
};

TEST_F(VideoTest, StreamsSeeksAndEnds)
{
    Video video({movie, caFile}, listeners);
    video.setPaused(true);
    waitUntil([&] { return !video.opening() && video.duration() > 0; });
    video.seek(video.duration() - 0.5);
    // The point lies in the middle, five rows above the bottom edge of a 90-row frame. Green must
    // lead blue by more than 30, which neither a black nor a grey frame does.
    const auto showsGrass = [&] {
        const QColor foot = video.frame({160, 90}).pixelColor(80, 85);
        return foot.green() > foot.blue() + 30;
    };
    waitUntil(showsGrass);
    // Still paused half a second before the end, so nothing may have been reported yet.
    EXPECT_EQ(end, std::nullopt);

    video.setPaused(false);
    waitUntil([&] { return end.has_value(); });
    EXPECT_EQ(end, Video::End::finished);
}

TEST_F(VideoTest, FailsOnWhatItCannotTrustOrPlayThrough)
{
    EXPECT_EQ(play(movie, ""), Video::End::failed) << "an unknown certificate";

    // Put under the same name, so `movie` keeps its address and only the content changes.
    server.put("abcdefghijkl.mp4", "no movie");
    EXPECT_EQ(play(movie, caFile), Video::End::failed);

    const QByteArray clip = bytesOf(TORVELA_BIN_DIR "/../noMovie.mp4");
    server.put("abcdefghijkl.mp4", clip.left(clip.size() / 4));
    EXPECT_EQ(play(movie, caFile), Video::End::failed) << "cut short";

    // The list points to a whole clip, so a player that followed it would finish. Failing
    // therefore shows that it was not followed.
    server.put("private.mp4", clip);
    server.put("abcdefghijkl.mp4", "#EXTM3U\n" + server.path("private.mp4").toUtf8() + '\n');
    EXPECT_EQ(play(movie, caFile), Video::End::failed) << "a list that names a local file";
    auto list = std::make_shared<QFile>(server.path("abcdefghijkl.mp4"));
    ASSERT_TRUE(list->open(QIODevice::ReadOnly));
    end.reset();
    const Video video({.file = list}, listeners);
    waitUntil([this] { return end.has_value(); });
    EXPECT_EQ(end, Video::End::failed) << "the same list in a local file";
}

/// A local movie is read through the descriptor that it is given: its folder is neither looked into nor
/// listed, for the movie or for anything beside it.
TEST_F(VideoTest, PlaysALocalFileThroughItsDescriptorAlone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("movie.mp4");
    writeBytes(path, bytesOf(TORVELA_BIN_DIR "/../noMovie.mp4"));
    // Names that mpv can pick up by itself as subtitles, sound or cover art of movie.mp4.
    for (const char* beside : {"movie.srt", "movie.ass", "movie.mp3", "cover.jpg", "movie.jpg"})
        writeBytes(folder.filePath(beside), "1\n00:00:00,000 --> 00:00:09,000\nplanted\n");
    // Opened before the watch begins, so this opening is not counted.
    auto file = std::make_shared<QFile>(path);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));

    // Without IN_NONBLOCK the read below would wait forever on an empty queue, which is the result
    // hoped for.
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_OPEN), 0);
    {
        Video video({.file = file}, listeners);
        playTheEnd(video);
        EXPECT_EQ(end, Video::End::finished);
    }
    std::array<char, 4096> events{};
    EXPECT_EQ(read(watch, events.data(), events.size()), -1) << "something in the folder was opened";
    close(watch);
}

/// Whether the player's library is in the process at all.
bool playerLoaded()
{
    // The upper 16 bits are the major version: 0x20003 >> 16 is 2, which gives libmpv.so.2.
    const QByteArray name = "libmpv.so." + QByteArray::number(MPV_CLIENT_API_VERSION >> 16);
    // RTLD_NOLOAD finds the library only if it is already there, yet a hit counts as one more
    // user. Without the dlclose, asking would itself keep the library loaded.
    void* handle = dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

/// Whether a library whose file name begins so is in the process.
bool loadedLike(std::string_view start)
{
    std::pair<std::string_view, bool> sought{start, false};
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            auto& [name, there] = *static_cast<std::pair<std::string_view, bool>*>(found);
            const std::string_view path = library->dlpi_name;
            // With no slash, rfind gives npos, and npos + 1 is 0, so the whole name is compared.
            there = there || path.substr(path.rfind('/') + 1).starts_with(name);
            return 0;
        },
        &sought);
    return sought.second;
}

/// The player goes with its last movie, and leaves behind those it brought in that would leak at each unload.
/// Were they no longer found by their names, this would say so.
TEST_F(VideoTest, ThePlayersLibraryIsUnloadedWithTheLastMovieAndTheLeakyOnesKept)
{
    {
        auto first = std::make_unique<Video>(Video::Source{movie, caFile}, listeners);
        Video second({movie, caFile}, listeners);
        first.reset();
        playTheEnd(second);
        EXPECT_EQ(end, Video::End::finished) << "the second plays on without the first";
        EXPECT_TRUE(playerLoaded());
    }
    EXPECT_FALSE(playerLoaded());
    EXPECT_TRUE(loadedLike("libgnutls.so.") && loadedLike("libpixman-1.so."));
}

} // namespace
