// Where the lines of a Japanese paragraph begin, chosen as a typesetter would: at the spaces between its
// phrases, then between phrases, within a phrase only where it alone is wider than a line, and within a word
// of katakana only where that alone is.
#pragma once

#include <QStringView>

#include <span>
#include <vector>

namespace torvela {

/// A space between phrases, ordinary or full-width: a line breaks after it first, and drops it.
bool isPhraseSpace(QChar c);

/// `advances` holds the advance of each UTF-16 unit of `paragraph` as it lies on one unbroken line (zero for
/// the second half of a pair and for a combining mark). Gives where the lines after the first begin, so that
/// each is at most `room` wide where the paragraph allows.
std::vector<qsizetype> lineStarts(QStringView paragraph, std::span<const double> advances, double room);

} // namespace torvela
