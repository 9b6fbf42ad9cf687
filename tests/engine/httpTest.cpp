/*
 * Runs the HTTP client against a scripted TLS server on this machine and checks what reaches the
 * disk, the caller and the server. A test queues replies in server.replies, adjusts the shared
 * request and calls download(), which waits for the response; server.requests then shows what was
 * sent. A second server stands for a foreign origin, and bare TCP listeners for servers that speak
 * no TLS.
 */
#include "engine/http.h"
#include "engine/probe.h"

#include "support/printers.h"
#include "support/scriptedServer.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using namespace torvela;
using namespace testing;
using Outcome = HttpResponse::Outcome;

namespace {

// The order of the members matters, as each is built from those above it: server and http need
// twin, and request needs the server's URL.
struct HttpTest : Test {
    LocalServer twin;
    ScriptedServer server{twin};
    Http http{twin.config().server.caFile};
    QTemporaryDir folder;
    QString file = folder.filePath("file");
    HttpRequest request{
        .method = "POST", .url = server.url() + "/a", .headers = {{"Authorization", "secret"}}};

    // Turns the callback into a return value. The request is read at the call, so a test changes
    // it beforehand.
    HttpResponse download(Http& client)
    {
        return resultOf<HttpResponse>(
            [&](auto& owner, auto done) { client.download(owner, request, file, done); });
    }
};

TEST_F(HttpTest, ADownloadLeavesTheWholeFileOrNone)
{
    const auto reply = &ScriptedServer::reply;
    const struct {
        const char* what;
        QByteArray reply;
        Outcome outcome;
    } cases[] = {
        {"found", reply(200, "new", {}), Outcome::success},
        {"not modified", reply(304, {}, {}), Outcome::success},
        {"bad request", reply(400, "no", {}), Outcome::httpError},
        {"wrong login", reply(401, "no", "WWW-Authenticate: Basic realm=\"x\"\r\n"), Outcome::httpError},
        {"not found", reply(404, "no", {}), Outcome::httpError},
        {"server error", reply(500, "no", {}), Outcome::httpError},
        {"broken off", reply(200, "new", {}).chopped(1), Outcome::networkError},
        {"too long", reply(200, QByteArray(101, 'x'), {}), Outcome::networkError},
    };
    // The body of 101 bytes is one too long; the others fit.
    request.replyLimit = 100;
    for (const auto& [what, bytes, outcome] : cases) {
        SCOPED_TRACE(what);
        // The old file must not outlive a failed download, hence the count of 0 below.
        writeBytes(file, "old");
        server.replies = {bytes};
        EXPECT_EQ(download(http).outcome(), outcome);
        EXPECT_EQ(namesIn(folder.path()).size(), outcome == Outcome::success ? 1 : 0);
        if (outcome == Outcome::success) {
            // The body starts after the blank line, four characters on. For the 304 it is empty,
            // so the file is empty too and no longer holds "old".
            EXPECT_EQ(bytesOf(file), bytes.mid(bytes.indexOf("\r\n\r\n") + 4));
        }
    }
}

TEST_F(HttpTest, ASilentServerIsANetworkError)
{
    // The server has no reply queued, so it takes the request and stays silent.
    request.stallLimit = std::chrono::milliseconds(200);
    EXPECT_EQ(download(http).outcome(), Outcome::networkError);
    EXPECT_FALSE(http.busy());

    QTcpServer mute;
    // The system completes the TCP connection, but nobody answers the TLS handshake, so the limit
    // must cover that stage as well.
    mute.listen(QHostAddress::LocalHost);
    request.url.setPort(mute.serverPort());
    EXPECT_EQ(download(http).outcome(), Outcome::networkError) << "not even a handshake";
}

TEST_F(HttpTest, NothingIsSentToAnUnknownCertificateOrWithoutTls)
{
    Http stranger;
    EXPECT_EQ(download(stranger).outcome(), Outcome::networkError);
    EXPECT_THAT(server.requests, IsEmpty());

    QTcpServer plain;
    plain.listen(QHostAddress::LocalHost);
    request.url = "http://127.0.0.1:" + QString::number(plain.serverPort());
    EXPECT_EQ(download(http).outcome(), Outcome::networkError);
    // The refusal comes before connecting, not merely before sending.
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST_F(HttpTest, TheLoginFollowsARedirectOnlyWithinItsOrigin)
{
    ScriptedServer other(twin);
    server.replies = {ScriptedServer::redirect(307, "/b"), ScriptedServer::redirect(302, other.url() + "/c")};
    other.replies = {ScriptedServer::reply(200, "moved")};
    EXPECT_TRUE(download(http).succeeded());
    EXPECT_EQ(bytesOf(file), "moved");
    // A 307 keeps the method, so /b gets a POST; after the 302 the other server gets a GET. Its
    // different port makes it another origin, where the login must not go.
    EXPECT_THAT(server.requests, ElementsAre(_, AllOf(StartsWith("POST /b "), HasSubstr("secret"))));
    EXPECT_THAT(other.requests, ElementsAre(AllOf(StartsWith("GET /c "), Not(HasSubstr("secret")))));
}

TEST_F(HttpTest, AnUnsafeOrEndlessRedirectIsNotFollowed)
{
    server.replies = {ScriptedServer::redirect(302, server.url().replace("https", "http"))};
    EXPECT_EQ(download(http).status, 302);

    // The client must give up within these 20 rounds and hand back the last 302.
    server.replies.assign(20, ScriptedServer::redirect(302, "/a"));
    EXPECT_EQ(download(http).status, 302);

    ScriptedServer other(twin);
    // A 307 would send this body again, to another origin.
    request.body = "pass=secret";
    server.replies = {ScriptedServer::redirect(307, other.url())};
    EXPECT_EQ(download(http).status, 307);
    EXPECT_THAT(other.requests, IsEmpty());
}

TEST_F(HttpTest, ATransferEndsWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    http.download(*owner, request, file, [](const HttpResponse&) { ADD_FAILURE(); });
    // The transfer must be under way before its owner goes.
    waitUntil([&] { return !server.requests.empty(); });
    EXPECT_TRUE(http.busy());
    owner.reset();
    EXPECT_FALSE(http.busy());
    EXPECT_THAT(namesIn(folder.path()), IsEmpty());
}

TEST(Probe, AnswersWhetherSomethingListens)
{
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    // Kept in a variable, since serverPort() returns 0 once the listener is closed.
    const int port = listener.serverPort();
    EXPECT_TRUE(probe("localhost", port));
    EXPECT_FALSE(probe("", port));
    listener.close();
    EXPECT_FALSE(probe("localhost", port));
}

} // namespace
