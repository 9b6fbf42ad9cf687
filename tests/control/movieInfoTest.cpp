/*
 * Checks both halves of fetching a movie's address: the form sent to the service, and the choice
 * of an address from its JSON reply. The request goes over a real connection to a scripted local
 * server that records it, while replies are passed to playbackAddress directly.
 */
#include "control/movieInfo.h"

#include "support/printers.h"
#include "support/scriptedServer.h"
#include "support/waiting.h"

#include <gmock/gmock.h>

using namespace torvela;
using namespace testing;

namespace {

TEST(MovieInfo, GoesOutInTheAgreedFormWithEveryValueEncoded)
{
    const LocalServer twin;
    ScriptedServer service(twin);
    // The reply has to be queued before the request goes out.
    service.replies = {ScriptedServer::reply(200)};
    Http http(twin.config().server.caFile);
    // These values would break a form sent as they stand: a bare plus reads as a space, and the &
    // in the hash would start a new field.
    const HttpRequest request = movieInfoRequest({service.url(), "Ab-9_", "p+w %"}, "x&pass=y", {});
    resultOf<HttpResponse>([&](auto& owner, auto done) { http.request(owner, request, done); });
    EXPECT_THAT(
        service.requests,
        ElementsAre(
            AllOf(StartsWith("POST /system/user/media/rawinfo4client.php? HTTP/1.1\r\n"),
                  HasSubstr("\nContent-Type: application/x-www-form-urlencoded\r"),
                  HasSubstr("\nAccept-Language: en-US\r"),
                  EndsWith("\nvdgid=Ab-9_&pass=p%2Bw%20%25&hash=x%26pass%3Dy&protocol=https&device=auto"))));
}

TEST(MovieInfo, GivesOnlyAnAddressOfTheSchemeAskedFor)
{
    const auto reply = [](const QByteArray& urls) { return R"({"files": [{"urls": {)" + urls + "}}]}"; };
    const QByteArray both = reply(R"("https": "https://a/m", "http": "http://a/m")");
    // Android takes https from version 21 and http at 20. The limit is Android's alone, as iOS 20
    // gets https.
    EXPECT_EQ(playbackAddress({200, both}, {Platform::android, 21}), QUrl("https://a/m"));
    EXPECT_EQ(playbackAddress({200, both}, {Platform::android, 20}), QUrl("http://a/m"));
    EXPECT_EQ(playbackAddress({200, both}, {Platform::ios, 20}), QUrl("https://a/m"));

    // All of these arrive with status 200, so the body alone decides. The default device asks for
    // https: an http address is refused even under the https key, and so are a bare path and an
    // address without a host.
    const QByteArray useless[] = {"<html>",
                                  R"({"files": []})",
                                  reply(R"("http": "http://a/m")"),
                                  reply(R"("https": "http://a/m")"),
                                  reply(R"("https": "file:///etc/passwd")"),
                                  reply(R"("https": "/etc/passwd")"),
                                  reply(R"("https": "https:m")")};
    for (const QByteArray& body : useless)
        EXPECT_FALSE(playbackAddress({200, body}, {})) << body.data();
}

} // namespace
