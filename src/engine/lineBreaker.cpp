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
    weakPhrase,   ///< between phrases as far as ICU can tell, or between a word and its particle
    withinPhrase, ///< only by the rules of Japanese type
    withinWord,   ///< inside a run of katakana, which is one loanword or name
};
constexpr size_t rankCount = static_cast<size_t>(Rank::withinWord) + 1;

std::unique_ptr<icu::BreakIterator> makeIterator(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status)) {
        logError(QString("No line breaking for %1: %2").arg(locale, u_errorName(status)));
        made.reset();
    }
    return made;
}

std::vector<qsizetype> boundaries(icu::BreakIterator* breaks, QStringView text)
{
    std::vector<qsizetype> found;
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
    using Breaks = std::array<int, rankCount - 1>; ///< the breaks of each rank, the worst first

    double overflow = 0; ///< how far the lines reach past the room
    int lines = 0;
    /// Counted only where no phrase can be kept whole.
    Breaks breaks{};
    /// The sum of the squares of the lines' widths, each rounded so that lines of the same characters tie
    /// however their widths were summed.
    double unevenness = 0;
    /// Among lines as even, those that cut nothing: a tie never goes to a break inside a word. Where
    /// these tie too, the first choice found wins: the one whose last line is longest.
    Breaks cuts{};

    auto operator<=>(const Cost&) const = default;

    Cost operator+(const Cost& other) const
    {
        Cost sum{overflow + other.overflow, lines + other.lines, breaks, unevenness + other.unevenness, cuts};
        for (size_t rank = 0; rank < breaks.size(); ++rank) {
            sum.breaks[rank] += other.breaks[rank];
            sum.cuts[rank] += other.cuts[rank];
        }
        return sum;
    }
};

class Breaker {
public:
    Breaker(LineBreaking& rules, QStringView text, std::span<const double> advances, double room,
            const Phrasing& phrasing)
        : m_rules(rules), m_text(text), m_room(room), m_phrasing(phrasing)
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
        const auto [fewest, fewestCost] = best(false);
        // No line reaches past its room where another choice keeps within it.
        const bool asGood = keptCost.overflow <= fewestCost.overflow &&
                            (keptCost.lines <= linesKeptWhole || keptCost.lines <= fewestCost.lines);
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
        m_places.push_back({0});
        for (const qsizetype at : m_rules.strictPlaces(m_text)) {
            if (isAlphanumeric(m_text[at - 1]) && isAlphanumeric(m_text[at]))
                continue;
            m_places.push_back({at, rank(at)});
        }
        m_places.push_back({end()});
        for (size_t i = 1; i + 1 < m_places.size(); ++i)
            m_places[i].needed = m_places[i].rank == Rank::space || tooWideAround(i);
    }

    /// How soon a line may begin at `at`, where the rules of type allow it to.
    Rank rank(qsizetype at)
    {
        if (isPhraseSpace(m_text[at - 1]))
            return Rank::space;
        if (m_phrasing) {
            const auto marked = std::ranges::find(*m_phrasing, at, &PhrasePlace::at);
            if (marked != m_phrasing->end())
                return marked->weak ? Rank::weakPhrase : Rank::phrase;
        } else {
            if (m_depth.empty()) {
                m_icuPhrases = m_rules.phrasePlaces(m_text);
                m_depth = bracketDepths();
            }
            if (std::ranges::binary_search(m_icuPhrases, at))
                return isDoubtful(m_text[at - 1], m_text[at], m_depth[at] > 0) ? Rank::weakPhrase
                                                                               : Rank::phrase;
        }
        if (isKatakana(m_text[at - 1]) && isKatakana(m_text[at]))
            return Rank::withinWord;
        return Rank::withinPhrase;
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
    /// line. A stretch of one character at either end of the paragraph can't be a line of its own, so it
    /// counts with the stretch beside it.
    bool tooWideAround(size_t i) const
    {
        const Rank rank = m_places[i].rank;
        const auto better = [&](size_t at, int step) {
            do
                at += step;
            while (at > 0 && at + 1 < m_places.size() && m_places[at].rank >= rank);
            return at;
        };
        size_t before = better(i, -1);
        size_t after = better(i, 1);
        if (before > 0 && letters(0, before) < 2)
            before = 0;
        if (after + 1 < m_places.size() && letters(after, m_places.size() - 1) < 2)
            after = m_places.size() - 1;
        return width(m_places[before].at, m_places[after].at) > m_room;
    }

    /// The characters from place `i` to place `j`, spaces left out.
    qsizetype letters(size_t i, size_t j) const
    {
        return m_letters[m_places[j].at] - m_letters[m_places[i].at];
    }

    /// The line from place `i` to place `j`, or nothing where it would be a line of one character.
    std::optional<Cost> line(size_t i, size_t j, bool keepPhrases) const
    {
        const qsizetype from = m_places[i].at;
        const qsizetype to = m_places[j].at;
        const bool whole = from == 0 && to == end();
        if (!whole && letters(i, j) < 2)
            return std::nullopt;
        const double shown = width(from, to);
        Cost cost{std::max(0.0, shown - m_room), 1, {}, std::round(shown * shown)};
        if (to == end())
            return cost;
        const Place& place = m_places[j];
        if (keepPhrases && !place.needed)
            return std::nullopt;
        if (place.rank != Rank::space) {
            const size_t worstFirst = rankCount - 1 - static_cast<size_t>(place.rank);
            ++cost.cuts[worstFirst];
            if (!keepPhrases)
                ++cost.breaks[worstFirst];
        }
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

    LineBreaking& m_rules;
    QStringView m_text;
    double m_room;
    const Phrasing& m_phrasing;
    /// Where the paragraph marks no phrases of its own: ICU's, and how many brackets are open before each
    /// unit. Found at the first place that asks.
    std::vector<qsizetype> m_icuPhrases;
    std::vector<int> m_depth;
    std::vector<double> m_x;          ///< the left end of each unit, and the paragraph's end
    std::vector<qsizetype> m_letters; ///< how many characters lie before each unit, spaces left out
    std::vector<Place> m_places;      ///< where a line may begin, the paragraph's two ends included
};

} // namespace

bool isPhraseSpace(QChar c)
{
    return c == u' ' || c == u'\u3000';
}

LineBreaking::LineBreaking() = default;
LineBreaking::~LineBreaking() = default;

std::vector<qsizetype> LineBreaking::lineStarts(QStringView paragraph, std::span<const double> advances,
                                                double room, const Phrasing& phrasing)
{
    return Breaker(*this, paragraph, advances, room, phrasing).starts();
}

std::vector<qsizetype> LineBreaking::strictPlaces(QStringView text)
{
    if (!m_strict)
        m_strict = makeIterator("ja@lb=strict");
    return boundaries(m_strict->get(), text);
}

std::vector<qsizetype> LineBreaking::phrasePlaces(QStringView text)
{
    if (!m_phrases)
        m_phrases = makeIterator("ja@lb=strict;lw=phrase");
    return boundaries(m_phrases->get(), text);
}

} // namespace torvela
