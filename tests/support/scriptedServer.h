// An HTTPS server on loopback that says whatever a test wants it to, and keeps what it was sent.
#pragma once

#include "support/localServer.h"

#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <deque>

namespace torvela {

class ScriptedServer {
public:
    /// Shows the certificate of `twin`, so a client that trusts the one trusts the other.
    explicit ScriptedServer(const LocalServer& twin)
    {
        QString path = twin.config().server.caFile;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(bytesOf(path)));
        tls.setPrivateKey(QSslKey(bytesOf(path.replace(".crt", ".key")), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(tls);
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [this, socket] { answer(*socket); });
        });
    }

    QString url() const { return "https://localhost:" + QString::number(m_server.serverPort()); }

    /// A reply with the right length. `headers` are whole lines.
    static QByteArray reply(int status, const QByteArray& body = {}, const QByteArray& headers = {})
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nConnection: close\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    static QByteArray redirect(int status, const QString& location)
    {
        return reply(status, {}, "Location: " + location.toUtf8() + "\r\n");
    }

    std::deque<QByteArray> replies; ///< one a request, as raw bytes; with none left, the server stays silent
    std::vector<std::string> requests; ///< as they came, head and body

private:
    void answer(QTcpSocket& socket)
    {
        const QByteArray request = socket.peek(socket.bytesAvailable());
        const qsizetype head = request.indexOf("\r\n\r\n");
        const int length = QRegularExpression("Content-Length: (\\d+)").match(request).captured(1).toInt();
        if (head < 0 || request.size() < head + 4 + length)
            return;
        requests.push_back(socket.readAll().toStdString());
        if (replies.empty())
            return;
        socket.write(replies.front());
        replies.pop_front();
        socket.disconnectFromHost();
    }

    QSslServer m_server;
};

} // namespace torvela
