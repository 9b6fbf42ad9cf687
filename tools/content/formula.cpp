/*
 * Evaluates formulas in exact fractions, so that comparisons never suffer from rounding.
 * `tokensOf` cuts the text into numbers, words and signs, and `Parser` works out the value while
 * it reads them, with one method for each level of precedence. `holds` splits a statement at its
 * relation sign and compares the values of both sides, while `formulaIn` reduces a worded choice
 * to tokens that can be evaluated. Text that does not parse to its very end ends in a `Refusal`.
 */
#include "content/formula.h"

#include "content/table.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <numeric>

namespace torvela::content {

Rational::Rational(qint64 numerator, qint64 denominator)
{
    if (denominator == 0)
        throw Refusal("division by zero");
    // The divisor takes the sign of the denominator, so the denominator ends up positive: 2/-4 is
    // divided by -2 and becomes -1/2. Zero becomes 0/1. Equality by members, `floor` and the
    // ordering by the numerator's sign depend on this form.
    const qint64 divisor = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
    m_numerator = numerator / divisor;
    m_denominator = denominator / divisor;
}

qint64 Rational::floor() const
{
    // Integer division cuts towards zero, so a negative remainder takes one more off: -7/2 gives
    // -3 with remainder -1, hence -4.
    return m_numerator / m_denominator - (m_numerator % m_denominator < 0 ? 1 : 0);
}

Rational operator+(Rational a, Rational b)
{
    return {a.m_numerator * b.m_denominator + b.m_numerator * a.m_denominator,
            a.m_denominator * b.m_denominator};
}

Rational operator-(Rational a, Rational b)
{
    return a + b * -1;
}

Rational operator*(Rational a, Rational b)
{
    return {a.m_numerator * b.m_numerator, a.m_denominator * b.m_denominator};
}

Rational operator/(Rational a, Rational b)
{
    // A zero `b` puts 0 in the denominator here, and the constructor throws.
    return a * Rational(b.m_denominator, b.m_numerator);
}

namespace {

using Factors = std::map<QString, Rational>;

// Areas and volumes are in square and cubic millimetres, so products of lengths agree with them:
// 2cm×3cm is 20×30 = 600, which is 6cm². Likewise 1L equals 10cm×10cm×10cm.
const Factors units{{"mm", 1},
                    {"cm", 10},
                    {"m", 1000},
                    {"km", 1'000'000},
                    {"cm²", 100},
                    {"m²", 1'000'000},
                    {"a", 100'000'000},
                    {"ha", 10'000'000'000},
                    {"km²", 1'000'000'000'000},
                    {"cm³", 1000},
                    {"m³", 1'000'000'000},
                    {"mL", 1000},
                    {"dL", 100'000},
                    {"L", 1'000'000},
                    {"g", 1},
                    {"kg", 1000},
                    {"t", 1'000'000},
                    {"秒", 1},
                    {"分", 60},
                    {"ふん", 60},
                    {"ぷん", 60},
                    {"時", 3600},
                    {"じ", 3600},
                    {"時間", 3600}};

/// These belong to the number itself.
const Factors scales{{"万", 10'000}, {"億", 100'000'000}, {"兆", 1'000'000'000'000}, {"%", {1, 100}}};

QStringList tokensOf(QString text)
{
    // The order of the alternatives matters: 時間 must come before the single character, or it would
    // split into 時 and 間. Spaces match nothing and drop out.
    static const QRegularExpression token(R"(\d+(\.\d+)?|[A-Za-z]+[²³]?|時間|[ふぷ]ん|\S)");
    // Rewritten into parts that `quantity` adds up: 午後3時 becomes 12時3時, which is 15時, and 2じはん
    // becomes 2じ30分, which is 9000 seconds.
    text.replace("午前", "").replace("午後", "12時").replace("じはん", "じ30分");
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(text))
        tokens << match.captured();
    return tokens;
}

Rational call(const QString& name, std::vector<Rational> values)
{
    // The first and last arguments must be copied before the sort, which is there for median and
    // mode.
    const Rational a = values.front();
    const Rational b = values.back();
    std::ranges::sort(values);
    if (name == "floor")
        return a.floor();
    if (name == "ceil")
        return -(a * -1).floor();
    // Rounds to the nearest multiple of `b`, halves upwards: round(1250,100) is 100 times the
    // floor of 12.5＋0.5, so 1300.
    if (name == "round")
        return b * (a / b + Rational(1, 2)).floor();
    if (name == "mod")
        return a - b * (a / b).floor();
    if (name == "gcd")
        return std::gcd(a.floor(), b.floor());
    if (name == "lcm")
        return std::lcm(a.floor(), b.floor());
    // The two indexes coincide for an odd count. For 3, 5, 8, 10 they are 1 and 2, which gives
    // 6.5.
    if (name == "median")
        return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
    // `max` returns the first of equals and the values are sorted, so a tie goes to the smallest
    // value.
    if (name == "mode")
        return std::ranges::max(values, {},
                                [&](Rational value) { return std::ranges::count(values, value); });
    throw Refusal("unknown word in a formula: " + name);
}

// From loosest to tightest the levels are `ratio`, `sum`, `product`, `quantity` and `atom`. Each
// calls the next for its operands and leaves `m_at` at the first token that it did not use.
class Parser {
public:
    explicit Parser(const QString& formula) : m_formula(formula), m_tokens(tokensOf(formula)) {}

    Rational whole()
    {
        const Rational value = ratio();
        // `next` is empty only past the last token, so this refuses leftovers, such as the 5 in "3
        // 5".
        expect({});
        return value;
    }

private:
    QString next() const { return m_tokens.value(m_at); }
    bool atNumber() const { return !next().isEmpty() && next().front().isDigit(); }

    bool take(const QString& token)
    {
        const bool found = next() == token;
        m_at += found ? 1 : 0;
        return found;
    }

    void expect(const QString& token)
    {
        if (!take(token))
            throw Refusal("cannot work out " + m_formula);
    }

    Rational ratio()
    {
        const Rational value = sum();
        return take(":") ? value / sum() : value;
    }

    Rational sum()
    {
        Rational value = product();
        // The loop makes signs of equal rank work from the left: 10－3－2 is 5. Reading the sign
        // also steps past it, before the next operand is parsed.
        while (next() == "＋" || next() == "－")
            value = m_tokens[m_at++] == "＋" ? value + product() : value - product();
        return value;
    }

    Rational product()
    {
        Rational value = quantity();
        while (next() == "×" || next() == "÷")
            value = m_tokens[m_at++] == "×" ? value * quantity() : value / quantity();
        return value;
    }

    /// Parts written side by side add up: 1m20cm, 3万500, 2{1/3}.
    Rational quantity()
    {
        Rational value = atom();
        if (next() == "{")
            value = value + atom();
        // Another number may follow only after a scale or a unit: 1m20cm is 1000＋200, but "2 3"
        // does not become 5. The scale is tried before the unit, as in 3万km.
        const qsizetype before = m_at;
        for (const Factors* factors : {&scales, &units}) {
            if (factors->contains(next()))
                value = value * factors->at(m_tokens[m_at++]);
        }
        return m_at > before && atNumber() ? value + quantity() : value;
    }

    Rational atom()
    {
        if (atNumber()) {
            QString digits = m_tokens[m_at++];
            // Counts the decimals before the point is removed below: 3.14 gives "100", so the
            // value is 314/100, reduced to 157/50.
            const QString one = '1' + QString(digits.section('.', 1).size(), '0');
            return {digits.remove('.').toLongLong(), one.toLongLong()};
        }
        if (take("{")) {
            const Rational numerator = sum();
            expect("/");
            const Rational denominator = sum();
            expect("}");
            return numerator / denominator;
        }
        // Any other token is taken for the name of a function, so a stray word or the end of the
        // formula fails at the bracket expected next.
        const QString function = next() == "(" ? QString() : m_tokens.value(m_at++);
        expect("(");
        std::vector values{ratio()};
        while (!function.isEmpty() && take(","))
            values.push_back(ratio());
        expect(")");
        return function.isEmpty() ? values.front() : call(function, values);
    }

    QString m_formula;
    QStringList m_tokens;
    qsizetype m_at = 0;
};

} // namespace

Rational evaluate(const QString& formula)
{
    return Parser(formula).whole();
}

bool holds(const QString& statement)
{
    static const QRegularExpression relation("[＝≠＜＞]");
    // Splits at the first relation. A second one stays in the right-hand side, where `evaluate`
    // refuses it.
    const qsizetype at = statement.indexOf(relation);
    if (at < 0)
        throw Refusal("no ＝, ≠, ＜ or ＞ in " + statement);
    const auto order = evaluate(statement.first(at)) <=> evaluate(statement.sliced(at + 1));
    switch (statement[at].unicode()) {
    case u'＝': return std::is_eq(order);
    case u'≠': return std::is_neq(order);
    case u'＜': return std::is_lt(order);
    default: return std::is_gt(order);
    }
}

bool hasUnits(const QString& formula)
{
    // Whole tokens are compared, so the letter "a" inside a word such as "lcm" or "halt" is not
    // taken for the unit.
    return std::ranges::any_of(tokensOf(formula), [](const QString& token) { return units.contains(token); });
}

QString formulaIn(const QString& choice, bool keepUnits)
{
    QStringList kept;
    for (const QString& token : tokensOf(choice)) {
        if (token.front().isDigit() || QStringView(u"＋－×÷:(){/}＝＜＞").contains(token) ||
            scales.contains(token) || (keepUnits && units.contains(token)))
            kept << token;
    }
    // The spaces keep numbers apart once the words between them are gone: "3と5" becomes "3 5",
    // which is refused, and not 35.
    return kept.join(' ');
}

} // namespace torvela::content
