// Numbers as Japanese text writes them.
#pragma once

#include <QString>

namespace torvela {

inline QString fullWidthDigits(int number)
{
    QString digits = QString::number(number);
    for (QChar& digit : digits)
        digit = QChar(u'０' + digit.digitValue());
    return digits;
}

} // namespace torvela
