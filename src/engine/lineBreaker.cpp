#include "engine/lineBreaker.h"

#include "base/log.h"

#include <unicode/brkiter.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>

namespace torvela {
namespace {

/// A text may take this many lines to keep its phrases whole; beyond that, fewer lines count for more.
/// It is what a panel holds once its type has shrunk to a quarter of its height.
constexpr int linesKeptWhole = 3;

/// A letter or digit of the alphabet, half-width or full-width: a word or number of them stays on one line.
bool isAlphanumeric(QChar c)
{
    return c.isLetterOrNumber() && (c.unicode() < 0x2E80 || (c.unicode() >= u'０' && c.unicode() <= u'ｚ'));
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

/// A character of a word in katakana, its long-sound mark included.
bool isKatakana(QChar c)
{
    return c.script() == QChar::Script_Katakana || c == u'ー';
}

/// Whether ICU's place between phrases is to be doubted. Its phrases are guessed by a model of ordinary
/// text, where titles for children write many words in kana. Hiragana after a kanji or a closing bracket
/// is mostly the word's own ending or its particle (重|さ, 「答え」|を), two kanji mostly make one word
/// (故事|成語), and brackets hold one name or quotation (「ごんぎ|つね」). Between two hiragana it is
/// as often right as wrong, so it is taken as it is.
bool isDoubtful(QChar before, QChar after, bool inBrackets)
{
    const bool attached = after.script() == QChar::Script_Hiragana &&
                          (isHan(before) || before.category() == QChar::Punctuation_Close);
    return attached || (isHan(before) && isHan(after)) || inBrackets;
}

/// The better the rank, the sooner a line breaks there.
enum class Rank {
    space,        ///< after a space between phrases
    phrase,       ///< between phrases
    weakPhrase,   ///< between phrases, as far as ICU can tell
    withinPhrase, ///< only by the rules of Japanese type
    withinWord,   ///< inside a run of katakana, which is one loanword or name
};
constexpr size_t rankCount = static_cast<size_t>(Rank::withinWord) + 1;

/// Made at its first use, once: making one loads its rules and dictionaries, which the first frame should
/// not wait for where nothing wraps. Only `boundaries` uses them, and it sets their text each time.
icu::BreakIterator* iterator(Rank rank)
{
    const auto make = [](const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(locale, status));
        if (U_FAILURE(status)) {
            logError(QString("No line breaking for %1: %2").arg(locale, u_errorName(status)));
            made.reset();
        }
        return made;
    };
    if (rank == Rank::phrase) {
        static const std::unique_ptr<icu::BreakIterator> phrases = make("ja@lb=strict;lw=phrase");
        return phrases.get();
    }
    static const std::unique_ptr<icu::BreakIterator> strict = make("ja@lb=strict");
    return strict.get();
}

/// Where ICU allows a line to begin, the text's two ends left out.
std::vector<qsizetype> boundaries(Rank rank, QStringView text)
{
    std::vector<qsizetype> found;
    icu::BreakIterator* breaks = iterator(rank);
    if (breaks == nullptr)
        return found;
    const icu::UnicodeString alias(false, reinterpret_cast<const char16_t*>(text.utf16()),
                                   static_cast<int32_t>(text.size()));
    breaks->setText(alias);
    for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE && at < text.size(); at = breaks->next())
        found.push_back(at);
    return found;
}

/// What a choice of lines costs, the weightiest first.
struct Cost {
    double overflow = 0; ///< how far the lines reach past the room
    int lines = 0;
    /// The breaks of each rank, the worst first, counted only where no phrase can be kept whole.
    std::array<int, rankCount - 1> breaks{};
    /// The sum of the squares of the lines' widths, each rounded so that lines of the same characters tie
    /// however their widths were summed. The first choice found wins a tie: the one whose last line is
    /// longest.
    double unevenness = 0;

    auto operator<=>(const Cost&) const = default;

    Cost operator+(const Cost& other) const
    {
        Cost sum{overflow + other.overflow, lines + other.lines, breaks, unevenness + other.unevenness};
        for (size_t rank = 0; rank < breaks.size(); ++rank)
            sum.breaks[rank] += other.breaks[rank];
        return sum;
    }
};

class Breaker {
public:
    Breaker(QStringView text, std::span<const double> advances, double room) : m_text(text), m_room(room)
    {
        m_x.push_back(0);
        std::partial_sum(advances.begin(), advances.end(), std::back_inserter(m_x));
        m_letters.push_back(0);
        for (const QChar c : text)
            m_letters.push_back(m_letters.back() +
                                (isPhraseSpace(c) || c.isLowSurrogate() || c.isMark() ? 0 : 1));
    }

    std::vector<qsizetype> starts()
    {
        // A paragraph that fits asks nothing of ICU: a screen without a long text never makes its iterators.
        if (width(0, end()) <= m_room)
            return {};
        findPlaces();
        const auto [kept, keptCost] = best(true);
        if (keptCost.lines <= linesKeptWhole)
            return kept;
        const auto [fewest, fewestCost] = best(false);
        const bool asGood = keptCost.overflow <= fewestCost.overflow && keptCost.lines <= fewestCost.lines;
        return asGood ? kept : fewest;
    }

private:
    struct Place {
        qsizetype at = 0;
        Rank rank = Rank::space;
        bool needed = true; ///< whether no phrase can be kept whole without it
    };

    qsizetype end() const { return m_text.size(); }

    /// The width of the characters from `from` to `to`, without the spaces at its end.
    double width(qsizetype from, qsizetype to) const
    {
        while (to > from && isPhraseSpace(m_text[to - 1]))
            --to;
        return m_x[to] - m_x[from];
    }

    void findPlaces()
    {
        const std::vector<qsizetype> phrases = boundaries(Rank::phrase, m_text);
        const std::vector<int> depth = bracketDepths();
        m_places.push_back({0});
        for (const qsizetype at : boundaries(Rank::withinPhrase, m_text)) {
            if (isAlphanumeric(m_text[at - 1]) && isAlphanumeric(m_text[at]))
                continue;
            Rank rank = Rank::withinPhrase;
            if (isPhraseSpace(m_text[at - 1]))
                rank = Rank::space;
            else if (std::ranges::binary_search(phrases, at))
                rank =
                    isDoubtful(m_text[at - 1], m_text[at], depth[at] > 0) ? Rank::weakPhrase : Rank::phrase;
            else if (isKatakana(m_text[at - 1]) && isKatakana(m_text[at]))
                rank = Rank::withinWord;
            m_places.push_back({at, rank});
        }
        m_places.push_back({end()});
        for (size_t i = 1; i + 1 < m_places.size(); ++i)
            m_places[i].needed = m_places[i].rank == Rank::space || tooWideAround(i);
    }

    /// How many brackets are open before each unit.
    std::vector<int> bracketDepths() const
    {
        std::vector<int> depth(end() + 1, 0);
        for (qsizetype at = 0; at < end(); ++at) {
            const QChar::Category category = m_text[at].category();
            const int step = category == QChar::Punctuation_Open    ? 1
                             : category == QChar::Punctuation_Close ? -1
                                                                    : 0;
            depth[at + 1] = std::max(0, depth[at] + step);
        }
        return depth;
    }

    /// Whether the stretch between the nearest places of a better rank than the one at `i` is wider than a
    /// line.
    bool tooWideAround(size_t i) const
    {
        const Rank rank = m_places[i].rank;
        size_t before = i - 1;
        while (before > 0 && m_places[before].rank >= rank)
            --before;
        size_t after = i + 1;
        while (after + 1 < m_places.size() && m_places[after].rank >= rank)
            ++after;
        return width(m_places[before].at, m_places[after].at) > m_room;
    }

    /// The line from place `i` to place `j`, or nothing where it would be a line of one character.
    std::optional<Cost> line(size_t i, size_t j, bool keepPhrases) const
    {
        const qsizetype from = m_places[i].at;
        const qsizetype to = m_places[j].at;
        const bool whole = from == 0 && to == end();
        if (!whole && m_letters[to] - m_letters[from] < 2)
            return std::nullopt;
        const double shown = width(from, to);
        Cost cost{std::max(0.0, shown - m_room), 1, {}, std::round(shown * shown)};
        if (to == end())
            return cost;
        const Place& place = m_places[j];
        if (keepPhrases && !place.needed)
            return std::nullopt;
        if (!keepPhrases && place.rank != Rank::space)
            ++cost.breaks[rankCount - 1 - static_cast<size_t>(place.rank)];
        return cost;
    }

    /// The cheapest lines, by a dynamic programme over the places. With `keepPhrases`, a line ends only
    /// where it must to keep its phrases whole.
    std::pair<std::vector<qsizetype>, Cost> best(bool keepPhrases) const
    {
        const size_t count = m_places.size();
        std::vector<std::optional<Cost>> cheapest(count);
        std::vector<size_t> previous(count);
        cheapest[0] = Cost{};
        for (size_t j = 1; j < count; ++j)
            for (size_t i = 0; i < j; ++i) {
                if (!cheapest[i])
                    continue;
                const std::optional<Cost> step = line(i, j, keepPhrases);
                if (step && (!cheapest[j] || *cheapest[i] + *step < *cheapest[j])) {
                    cheapest[j] = *cheapest[i] + *step;
                    previous[j] = i;
                }
            }
        std::vector<qsizetype> starts;
        for (size_t at = previous[count - 1]; at > 0; at = previous[at])
            starts.push_back(m_places[at].at);
        std::ranges::reverse(starts);
        return {starts, cheapest[count - 1].value_or(Cost{})};
    }

    QStringView m_text;
    double m_room;
    std::vector<double> m_x;          ///< the left end of each unit, and the paragraph's end
    std::vector<qsizetype> m_letters; ///< how many characters lie before each unit, spaces left out
    std::vector<Place> m_places;      ///< where a line may begin, the paragraph's two ends included
};

} // namespace

bool isPhraseSpace(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

std::vector<qsizetype> lineStarts(QStringView paragraph, std::span<const double> advances, double room)
{
    return Breaker(paragraph, advances, room).starts();
}

} // namespace torvela
