// Where the lines of a Japanese paragraph begin, chosen as a typesetter would: at the spaces between its
// phrases, then between phrases, within a phrase only where it alone is wider than a line, and within a word
// of katakana only where that alone is.
#pragma once

#include <QStringView>

#include <unicode/uversion.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace torvela {

/// A place where a text's author says that its phrases part; a line may begin there.
struct PhrasePlace {
    qsizetype at = 0;
    /// Between a word and its particle inside one phrase: taken only where the phrase is wider than a line.
    bool weak = false;

    bool operator==(const PhrasePlace&) const = default;
};

/// The places between a text's phrases, where its author has marked them; where there are none, ICU
/// guesses them. Its spaces part phrases either way.
using Phrasing = std::optional<std::vector<PhrasePlace>>;

/// A space between phrases, ordinary or full-width: a line breaks after it first, and drops it.
bool isPhraseSpace(QChar c);

/// ICU's rules of Japanese line breaking, made at their first use: making them loads rules and
/// dictionaries, which the first frame should not wait for where nothing wraps.
class LineBreaking {
public:
    LineBreaking();
    ~LineBreaking();
    LineBreaking(const LineBreaking&) = delete;
    LineBreaking& operator=(const LineBreaking&) = delete;

    /// `advances` holds the advance of each UTF-16 unit of `paragraph` as it lies on one unbroken line
    /// (zero for the second half of a pair and for a combining mark). Gives where the lines after the first
    /// begin, so that each is at most `room` wide where the paragraph allows. `phrasing` counts from the
    /// paragraph's start.
    std::vector<qsizetype> lineStarts(QStringView paragraph, std::span<const double> advances, double room,
                                      const Phrasing& phrasing = std::nullopt);

    /// Where ICU allows a line to begin, the text's two ends left out: by the strict rules of Japanese
    /// type, or between the phrases that ICU finds.
    std::vector<qsizetype> strictPlaces(QStringView text);
    std::vector<qsizetype> phrasePlaces(QStringView text);

private:
    /// Each is made once, and stays empty where ICU can't make it.
    std::optional<std::unique_ptr<icu::BreakIterator>> m_strict;
    std::optional<std::unique_ptr<icu::BreakIterator>> m_phrases;
};

} // namespace torvela
