// The HTTP client: a request, a download into a file and an upload of a file, with certificates checked.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QFile;
class QNetworkAccessManager;

namespace torvela {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    std::map<QByteArray, QByteArray> headers;
    QByteArray body;
    std::chrono::milliseconds stallLimit{15'000}; ///< real time in which no byte moves either way
    qint64 replyLimit = 1 << 20;                  ///< bytes; a longer reply is a network error
};

struct HttpResponse {
    enum class Outcome { networkError, httpError, success };

    std::optional<int> status; ///< nothing when the exchange was not completed
    QByteArray body;           ///< empty after a download

    Outcome outcome() const;
    bool succeeded() const { return outcome() == Outcome::success; }
};

/// A listener is called once, never from inside the call, and the transfer is dropped when its owner dies.
///
/// Only a bare GET may go out unencrypted. A redirect never leads from HTTPS to HTTP and never takes a body
/// or the Authorization header to another origin; one that is not followed is itself the response.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    /// `caFile`, unless empty, holds certificates to trust beside the system's.
    explicit Http(QString caFile = {});
    ~Http();

    void request(QObject& owner, HttpRequest request, Listener listener);

    /// Afterwards `path` holds the whole reply if the request succeeded, and does not exist if it didn't.
    void download(QObject& owner, HttpRequest request, const QString& path, Listener listener);
    /// Into a file that its caller made and opened for writing. If the request failed, what the file holds is
    /// of no use, and removing it is left to that caller.
    void download(QObject& owner, HttpRequest request, std::unique_ptr<QFile> file, Listener listener);

    /// Sends the file as the body of a PUT.
    void upload(QObject& owner, HttpRequest request, const QString& path, Listener listener);

    /// Whether a listener is still waiting.
    bool busy() const { return !m_transfers.children().isEmpty(); }

private:
    class Transfer;

    QNetworkAccessManager& network();

    QString m_caFile;
    std::unique_ptr<QNetworkAccessManager> m_network; ///< made at the first use
    QObject m_finished;
    QObject m_transfers;
};

} // namespace torvela
