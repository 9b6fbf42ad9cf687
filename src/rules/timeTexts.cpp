/*
 * Builds the Japanese texts for durations and clock times from whole numbers, with minutes or
 * seconds padded to two digits.
 */
#include "rules/timeTexts.h"

namespace torvela {

QString durationText(int milliseconds)
{
    // 725,900 ms gives 725 s, so "12分05秒". Minutes don't turn into hours: 3,600,000 ms gives
    // "60分00秒".
    const int seconds = milliseconds / 1000;
    return QString::number(seconds / 60) + "分" + twoDigits(seconds % 60) + "秒";
}

QString targetTimeText(const TestMaster& lesson)
{
    return QString("目標：%1分00秒").arg(lesson.targetTime);
}

QString reminderTimeText(const UserLocalNotification& reminder)
{
    return QString::number(reminder.hourValue) + "時" + twoDigits(reminder.minValue) + "分";
}

QString reminderSummary(const UserLocalNotification& reminder)
{
    if (!reminder.active)
        return "アラームなし ";
    return "アラーム" + QString::number(reminder.hourValue) + ':' + twoDigits(reminder.minValue);
}

QString twoDigits(int number)
{
    // Pads but never cuts, so 123 stays "123".
    return QString::number(number).rightJustified(2, '0');
}

} // namespace torvela
