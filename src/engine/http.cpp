/*
 * Sends HTTP requests and follows their redirects itself, with the reply going into memory, to a
 * path or into an open file. Each call makes a Transfer, which sends, collects the bytes as they
 * arrive and concludes, either by sending again for a redirect or by reporting. It deletes itself
 * after the report, or at once when its owner is destroyed. Listeners run from the event loop,
 * never inside the call that made the request.
 */
#include "engine/http.h"

#include "base/log.h"
#include "engine/trust.h"

#include <QFile>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <cerrno>
#include <cstring>

namespace torvela {
namespace {

// Counted over the whole transfer; a sixth redirect is not followed.
constexpr int maxRedirects = 5;

/// A failed write, with the system's reason beside Qt's, which may be none ("Unknown error") once a full disk
/// has refused what was buffered.
QString writeFailure(const QFileDevice& file)
{
    // Read first, since the calls below may change errno.
    const int error = errno;
    return QString("%1 (%2)").arg(file.errorString(), QString::fromLocal8Bit(std::strerror(error)));
}

bool isEncrypted(const QUrl& url)
{
    return url.scheme() == "https";
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    // Fills in the port where a URL names none, so an HTTPS address without a port and the same
    // one with 443 are one origin. The default of a serves for b too, because the schemes must be
    // equal anyway.
    const int port = isEncrypted(a) ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(port) == b.port(port);
}

bool maySend(const HttpRequest& request)
{
    // Plain HTTP is open only to a GET without credentials. As send asks this for each hop, a
    // redirect can't get round it.
    const bool bare = request.method == "GET" && !request.headers.contains("Authorization");
    return isEncrypted(request.url) || (bare && request.url.scheme() == "http");
}

/// The request that a redirect asks for, if it is safe to make.
std::optional<HttpRequest> redirected(HttpRequest request, int status, const QUrl& location)
{
    // A location may be relative: "/b" keeps the scheme and host of the request.
    const QUrl target = request.url.resolved(location);
    // No location means that the reply is no redirect. A step from HTTPS down to HTTP is refused.
    if (location.isEmpty() || (isEncrypted(request.url) && !isEncrypted(target)))
        return std::nullopt;
    // After 303 any method becomes a GET, and after 301 or 302 a POST does. 307 and 308 repeat the
    // method and the body as they were.
    if (status == 303 || (status < 303 && request.method == "POST")) {
        request.method = "GET";
        request.body.clear();
    }
    // Neither a body nor the credentials may pass to another origin. Going from HTTP to HTTPS on
    // the same host counts as another origin too.
    if (!sameOrigin(request.url, target)) {
        if (!request.body.isEmpty())
            return std::nullopt;
        request.headers.erase("Authorization");
    }
    request.url = target;
    return request;
}

/// Qt reports an error status as an error too, but with a code above those of the network and the proxy.
std::optional<int> completedStatus(const QNetworkReply& reply)
{
    // A 404 carries an error code of the content group and still gives its status. A connection
    // that breaks after a 200 has a network error, and so gives none, since the body may be cut
    // short.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool refused = status >= 400 && reply.error() >= QNetworkReply::ContentAccessDenied;
    if (status == 0 || (reply.error() != QNetworkReply::NoError && !refused))
        return std::nullopt;
    return status;
}

} // namespace

HttpResponse::Outcome HttpResponse::outcome() const
{
    if (!status)
        return Outcome::networkError;
    return *status >= 400 ? Outcome::httpError : Outcome::success;
}

/// One request on its way, through its redirects, to its listener.
class Http::Transfer : public QObject {
public:
    Transfer(Http& http, QObject& owner, Listener listener, QString path = {},
             std::unique_ptr<QFile> given = {})
        : QObject(&http.m_transfers), m_http(http), m_listener(std::move(listener)), m_path(std::move(path)),
          m_given(std::move(given))
    {
        // Deleting the transfer also deletes the reply, its child, so the request stops and the
        // listener is never called.
        m_ownerWatch = connect(&owner, &QObject::destroyed, this, [this] { delete this; });
    }

    void send(HttpRequest request)
    {
        m_request = std::move(request);
        if (!maySend(m_request))
            return fail("the address is not an HTTPS one");
        if (!m_path.isEmpty()) {
            // QSaveFile writes to a temporary file and puts it at the path only on commit, so a
            // failed download leaves no partial file there.
            m_file = std::make_unique<QSaveFile>(m_path);
            if (!m_file->open(QIODevice::WriteOnly))
                return fail(m_file->errorString());
        } else if (m_given && !m_given->resize(0)) { // a redirect's body may have gone into it
            return fail(m_given->errorString());
        }
        // Each hop starts from nothing, so the body of a redirect neither mixes with the final one
        // nor counts towards its limit.
        m_body.clear();
        m_received = 0;

        m_reply = m_http.network().sendCustomRequest(networkRequest(), m_request.method, m_request.body);
        m_reply->setParent(this);
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { receive(); });
        // Queued, because abort in receive emits finished before it returns. The conclusion thus
        // runs after receive has ended.
        connect(
            m_reply, &QNetworkReply::finished, this, [this] { conclude(); }, Qt::QueuedConnection);
    }

    void fail(const QString& reason)
    {
        logError("a request failed: " + reason);
        // A failure may come while send is still running in the caller's own call. Queuing lets
        // that call return first, and drops the report if the transfer is deleted meanwhile.
        QMetaObject::invokeMethod(
            this, [this] { report({}); }, Qt::QueuedConnection);
    }

private:
    QNetworkRequest networkRequest() const
    {
        QNetworkRequest request(m_request.url);
        if (!m_http.m_caFile.isEmpty()) {
            QSslConfiguration tls = request.sslConfiguration();
            tls.setCaCertificates(certificatesTrustedFor(m_request.url.host(), m_http.m_caFile));
            request.setSslConfiguration(tls);
        }
        // This limit is on time without progress, not on the whole transfer: a slow reply that
        // keeps coming is not cut off.
        request.setTransferTimeout(static_cast<int>(m_request.stallLimit.count()));
        // Qt must not follow redirects itself, or they would bypass the checks in redirected and
        // maySend.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        if (m_request.method != "GET")
            request.setHeader(QNetworkRequest::ContentLengthHeader, m_request.body.size());
        for (const auto& [name, value] : m_request.headers)
            request.setRawHeader(name, value);
        return request;
    }

    void receive()
    {
        const QByteArray bytes = m_reply->readAll();
        m_received += bytes.size();
        // Counted before anything is stored. With a limit of 1000 and two pieces of 600, the
        // second makes 1200: it is discarded and the reply aborted.
        if (m_received > m_request.replyLimit)
            m_reply->abort();
        else if (m_file)
            m_file->write(bytes);
        else if (m_given)
            m_given->write(bytes);
        else
            m_body += bytes;
    }

    void conclude()
    {
        const HttpResponse response{completedStatus(*m_reply), m_body};
        // Must come before the next test, since the abort for length ends in the same cancelled
        // error as a timeout.
        if (m_received > m_request.replyLimit)
            return fail("the reply is too long");
        if (m_reply->error() == QNetworkReply::OperationCanceledError)
            return fail("the server has fallen silent");
        if (!response.status)
            return fail(m_reply->errorString());

        const QUrl location = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (auto next = redirected(m_request, *response.status, location);
            next && ++m_redirects <= maxRedirects)
            return send(std::move(*next));
        // Only a success is committed, so after a 404 the path has no file. The commit is also
        // where a late write error, such as a full disk, shows up.
        if (m_file && response.succeeded() && !m_file->commit())
            return fail(writeFailure(*m_file));
        if (m_given && response.succeeded() && !m_given->flush())
            return fail(writeFailure(*m_given));
        report(response);
    }

    void report(const HttpResponse& response)
    {
        // The listener may destroy the owner. Were the watch still connected, that would delete
        // this transfer in the middle of its own report.
        disconnect(m_ownerWatch);
        // Both files are closed before the listener runs, so it may open or move what was
        // downloaded.
        m_file.reset();
        m_given.reset();
        // Leaves the transfers under way before the listener is called, while deleteLater keeps
        // the object alive until control is back in the event loop.
        setParent(&m_http.m_finished);
        deleteLater();
        std::exchange(m_listener, {})(response);
    }

    Http& m_http;
    Listener m_listener;
    QString m_path;
    QMetaObject::Connection m_ownerWatch;
    HttpRequest m_request;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QFile> m_given;
    QByteArray m_body;
    qint64 m_received = 0;
    int m_redirects = 0;
};

Http::Http(QString caFile) : m_caFile(std::move(caFile)) {}

Http::~Http() = default;

void Http::request(QObject& owner, HttpRequest request, Listener listener)
{
    (new Transfer(*this, owner, std::move(listener)))->send(std::move(request));
}

void Http::download(QObject& owner, HttpRequest request, const QString& path, Listener listener)
{
    // An earlier file goes at once, so that after a failure nobody takes it for the new download.
    QFile::remove(path);
    (new Transfer(*this, owner, std::move(listener), path))->send(std::move(request));
}

void Http::download(QObject& owner, HttpRequest request, std::unique_ptr<QFile> file, Listener listener)
{
    (new Transfer(*this, owner, std::move(listener), {}, std::move(file)))->send(std::move(request));
}

void Http::upload(QObject& owner, HttpRequest request, const QString& path, Listener listener)
{
    // Made before the file is opened, so that a file that can't be read is reported to the
    // listener like any other failure.
    auto* transfer = new Transfer(*this, owner, std::move(listener));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return transfer->fail(file.errorString());
    request.method = "PUT";
    // The whole file is held in memory, which lets a redirect within the same origin send it
    // again.
    request.body = file.readAll();
    transfer->send(std::move(request));
}

QNetworkAccessManager& Http::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return *m_network;
}

} // namespace torvela
