// Which certificates vouch for a host, when one more file of them is trusted beside the system's.
#pragma once

#include <QSslCertificate>

namespace torvela {

QList<QSslCertificate> certificatesTrustedFor(const QString& host, const QString& caFile);

} // namespace torvela
