#include "dbUtil/storedForms.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace torvela {
namespace {

constexpr qint64 largestNumber = 1'000'000'000;

QString textOf(const SqlValue& stored)
{
    if (const auto* number = std::get_if<qint64>(&stored))
        return QString::number(*number);
    const auto* text = std::get_if<QString>(&stored);
    return text ? *text : QString();
}

SqlValue jsonText(const QJsonArray& list)
{
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

QJsonArray jsonList(const SqlValue& stored)
{
    return QJsonDocument::fromJson(textOf(stored).toUtf8()).array();
}

} // namespace

bool isBool(const SqlValue& stored)
{
    return textOf(stored) != u"false";
}

SqlValue toStored(int number)
{
    return qint64{number};
}

SqlValue toStored(std::optional<int> number)
{
    return toStored(number.value_or(0));
}

SqlValue toStored(bool flag)
{
    return QString(flag ? "true" : "false");
}

SqlValue toStored(const QString& text)
{
    return text;
}

SqlValue toStored(const Marks& marks)
{
    QJsonArray list;
    for (const int mark : marks)
        list.append(mark);
    return jsonText(list);
}

SqlValue toStored(const std::vector<DrillQuestion>& questions)
{
    QJsonArray list;
    for (const DrillQuestion& question : questions)
        list.append(QJsonArray{question.targetTime, question.buttonType, question.buttonNum, question.right});
    return jsonText(list);
}

void fromStored(const SqlValue& stored, int& number)
{
    const auto* whole = std::get_if<qint64>(&stored);
    number = std::clamp(whole ? *whole : textOf(stored).toLongLong(), -largestNumber, largestNumber);
}

void fromStored(const SqlValue& stored, std::optional<int>& number)
{
    int value = 0;
    fromStored(stored, value);
    number = value == 0 ? std::nullopt : std::optional(value);
}

void fromStored(const SqlValue& stored, bool& flag)
{
    flag = isBool(stored);
}

void fromStored(const SqlValue& stored, QString& text)
{
    text = textOf(stored);
}

void fromStored(const SqlValue& stored, Marks& marks)
{
    marks.clear();
    for (const auto mark : jsonList(stored))
        marks.push_back(mark.toInt() == 1 ? 1 : 0);
}

void fromStored(const SqlValue& stored, std::vector<DrillQuestion>& questions)
{
    questions.clear();
    for (const auto question : jsonList(stored)) {
        const QJsonArray fields = question.toArray();
        questions.push_back({fields[0].toInt(), fields[1].toInt(), fields[2].toInt(), fields[3].toInt()});
    }
}

} // namespace torvela
