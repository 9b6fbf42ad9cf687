#include "engine/trust.h"

#include <QFile>
#include <QSslConfiguration>

namespace torvela {

QList<QSslCertificate> certificatesTrustedFor(const QString& host, const QString& caFile)
{
    QFile file(caFile);
    const auto added = QSslCertificate::fromData(file.open(QIODevice::ReadOnly) ? file.readAll() : "");
    // Reading the system's takes a tenth of a second, which a host's own certificate makes needless.
    const bool ownCertificate = std::ranges::any_of(added, [&host](const QSslCertificate& certificate) {
        return certificate.isSelfSigned() &&
               certificate.subjectAlternativeNames().contains(QSsl::DnsEntry, host);
    });
    return ownCertificate ? added : added + QSslConfiguration::systemCaCertificates();
}

} // namespace torvela
