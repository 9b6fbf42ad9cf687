#include "base/dates.h"

#include <QStringList>

namespace torvela {

QString dateText(QDate date)
{
    return QString("%1/%2/%3").arg(date.year()).arg(date.month()).arg(date.day());
}

std::optional<QDate> parseDate(const QString& text)
{
    const QStringList fields = text.split('/');
    if (fields.size() != 3)
        return std::nullopt;
    const QDate date(fields[0].toInt(), fields[1].toInt(), fields[2].toInt());
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return std::nullopt;
    return date;
}

} // namespace torvela
