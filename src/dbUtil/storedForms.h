// How each type of field is stored, and read back from whatever a file holds.
#pragma once

#include "dbUtil/connection.h"
#include "dbUtil/userRecords.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace torvela {

/// Only the text "false" is false.
bool isBool(const SqlValue& stored);

SqlValue toStored(int number);
SqlValue toStored(std::optional<int> number); ///< none is stored as 0
SqlValue toStored(bool flag);
SqlValue toStored(const QString& text);
SqlValue toStored(const Marks& marks);
SqlValue toStored(const std::vector<DrillQuestion>& questions);

/// Numbers are held within a billion of 0, so that counting on from one can't overflow.
void fromStored(const SqlValue& stored, int& number);
void fromStored(const SqlValue& stored, std::optional<int>& number);
void fromStored(const SqlValue& stored, bool& flag);
void fromStored(const SqlValue& stored, QString& text);
/// What is not a JSON list reads as an empty list.
void fromStored(const SqlValue& stored, Marks& marks);
void fromStored(const SqlValue& stored, std::vector<DrillQuestion>& questions);

template <class Code>
requires std::is_enum_v<Code> SqlValue toStored(Code code)
{
    return toStored(static_cast<int>(code));
}

template <class Code>
requires std::is_enum_v<Code>
void fromStored(const SqlValue& stored, Code& code)
{
    int number = 0;
    fromStored(stored, number);
    code = static_cast<Code>(number);
}

} // namespace torvela
