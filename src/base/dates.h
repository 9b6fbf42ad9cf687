// The stored form of a date: year/month/day without leading zeros, and "" for no date.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace torvela {

QString dateText(QDate date);

/// Nothing for "" and for any text that is not a real date.
std::optional<QDate> parseDate(const QString& text);

} // namespace torvela
