#include "server/setUp.h"

#include "base/config.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>

#include <array>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace torvela::server {
namespace {

constexpr auto settingsForm =
    R"(; Made for the server on this machine, which ./run starts and stops with the app.
; After a change of the server's url, login or password, delete master.sqlite from the documents folder.
[server]
url=https://localhost:%1
login=%2
password=%3
ca_file=%4
[probe]
host=localhost
port=%1
[video]
url=https://localhost:%1
account=%5
password=%6
[store]
url=
[app]
debug=false
)";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void writePrivately(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) < 0 || !file.commit())
        throw StartError("can't write " + path + ": " + file.errorString());
}

void writePem(const QString& path, const std::function<int(BIO*)>& encode)
{
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    if (encode(memory.get()) != 1)
        throw StartError("can't make " + path);
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    writePrivately(path, QByteArray(text, length));
}

/// Self-signed, good for this machine only, and unable to vouch for any other certificate.
void writeCertificate(const QString& settingsPath)
{
    constexpr int validDays = 20 * 365;
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64());
    X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(certificate), validDays, 0, nullptr);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Torvela local server"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    for (const auto& [id, value] : {std::pair(NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"),
                                    std::pair(NID_basic_constraints, "critical,CA:FALSE")}) {
        const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value),
                                              X509_EXTENSION_free);
        X509_add_ext(certificate, extension.get(), -1);
    }
    if (!key || !X509_set_pubkey(certificate, key.get()) || !X509_sign(certificate, key.get(), EVP_sha256()))
        throw StartError("can't make a certificate");

    writePem(keyPath(settingsPath), [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(certificatePath(settingsPath), [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

/// From below the ports that the system lends to outgoing connections, so that it is free tomorrow too.
int freePort()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int port = QRandomGenerator::system()->bounded(20'000, 32'000);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        const int trial = socket(AF_INET, SOCK_STREAM, 0);
        const bool isFree = bind(trial, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(trial);
        if (isFree)
            return port;
    }
    throw StartError("can't find a free port");
}

QString secret()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

} // namespace

QString certificatePath(const QString& settingsPath)
{
    return QFileInfo(settingsPath).absoluteDir().filePath("local-server.crt");
}

QString keyPath(const QString& settingsPath)
{
    return QFileInfo(settingsPath).absoluteDir().filePath("local-server.key");
}

void setUp(const QString& settingsPath)
{
    if (QFile::exists(settingsPath))
        throw StartError(settingsPath + " exists already");
    QFileInfo(settingsPath).absoluteDir().mkpath(".");
    writeCertificate(settingsPath);
    const QString caFile = QFileInfo(certificatePath(settingsPath)).fileName();
    writePrivately(settingsPath,
                   QString(settingsForm)
                       .arg(QString::number(freePort()), secret(), secret(), caFile, secret(), secret())
                       .toUtf8());
}

} // namespace torvela::server
