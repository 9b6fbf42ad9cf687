#include "server/exchange.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>

namespace torvela::server {
namespace {

/// The library sends whatever range it is asked for, even one beyond the file, so this puts it right first.
/// Several ranges are answered with the whole file. False when nothing of the file lies in the range.
bool fitRange(httplib::Ranges& ranges, qint64 size)
{
    if (ranges.size() != 1 || ranges.front() == httplib::Range(-1, -1)) {
        ranges.clear();
        return true;
    }
    auto& [first, last] = ranges.front();
    if (first < 0)
        first = std::max<qint64>(0, size - std::exchange(last, -1));
    if (last < 0 || last >= size)
        last = size - 1;
    return first < size;
}

} // namespace

std::optional<QByteArray> readBody(const httplib::Request& request, const httplib::ContentReader& reader,
                                   qint64 maxBytes, httplib::Response& response)
{
    // Without either header, a body that broke off would look like a whole one.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        response.status = 411;
        return std::nullopt;
    }
    QByteArray body;
    const auto append = [&](const char* bytes, size_t count) {
        return body.append(bytes, count).size() <= maxBytes;
    };
    if (!request.is_multipart_form_data() && reader(append))
        return body;
    response.status = body.size() > maxBytes ? 413 : 400;
    return std::nullopt;
}

bool sameSecret(const QByteArray& given, const QByteArray& expected)
{
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

void sendFile(const httplib::Request& request, httplib::Response& response, const QString& path,
              const char* contentType)
{
    const auto file = std::make_shared<QFile>(path);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        response.status = 404;
        return;
    }
    response.set_header("Accept-Ranges", "bytes");
    if (!fitRange(const_cast<httplib::Ranges&>(request.ranges), file->size())) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(file->size()));
        return;
    }
    if (file->size() == 0)
        return;
    response.set_content_provider(file->size(), contentType,
                                  [file](size_t offset, size_t length, httplib::DataSink& sink) {
                                      file->seek(offset);
                                      const QByteArray bytes = file->read(std::min<size_t>(length, 1 << 16));
                                      return !bytes.isEmpty() && sink.write(bytes.data(), bytes.size());
                                  });
}

} // namespace torvela::server
