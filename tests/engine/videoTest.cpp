#include "engine/video.h"

#include "support/scriptedServer.h"
#include "support/waiting.h"

#include <gmock/gmock.h>
#include <mpv/client.h>

#include <dlfcn.h>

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
        video.setPaused(true);
        waitUntil([&] { return !video.opening() && video.duration() > 0; });
        video.seek(video.duration() - 0.5);
        video.setPaused(false);
        waitUntil([this] { return end.has_value(); });
    }

    std::optional<Video::End> play(const QUrl& source, const QString& trusted)
    {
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
    const auto showsGrass = [&] {
        const QColor foot = video.frame({160, 90}).pixelColor(80, 85);
        return foot.green() > foot.blue() + 30;
    };
    waitUntil(showsGrass);
    EXPECT_EQ(end, std::nullopt);

    video.setPaused(false);
    waitUntil([&] { return end.has_value(); });
    EXPECT_EQ(end, Video::End::finished);
}

TEST_F(VideoTest, FailsOnWhatItCannotTrustOrPlayThrough)
{
    EXPECT_EQ(play(movie, ""), Video::End::failed) << "an unknown certificate";

    server.put("abcdefghijkl.mp4", "no movie");
    EXPECT_EQ(play(movie, caFile), Video::End::failed);

    const QByteArray clip = bytesOf(TORVELA_BIN_DIR "/../noMovie.mp4");
    server.put("abcdefghijkl.mp4", clip.left(clip.size() / 4));
    EXPECT_EQ(play(movie, caFile), Video::End::failed) << "cut short";

    server.put("private.mp4", clip);
    server.put("abcdefghijkl.mp4", "#EXTM3U\n" + server.path("private.mp4").toUtf8() + '\n');
    EXPECT_EQ(play(movie, caFile), Video::End::failed) << "a list that names a local file";
    EXPECT_EQ(play(QUrl::fromLocalFile(server.path("abcdefghijkl.mp4")), ""), Video::End::failed);
}

/// Whether the player's library is in the process at all.
bool playerLoaded()
{
    const QByteArray name = "libmpv.so." + QByteArray::number(MPV_CLIENT_API_VERSION >> 16);
    void* handle = dlopen(name.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST_F(VideoTest, ThePlayersLibraryIsUnloadedWithTheLastMovie)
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
}

} // namespace
