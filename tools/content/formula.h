// Works out the arithmetic of the drills exactly, as it is written for children: 2{1/3}×0.5, 1m20cm－45cm.
#pragma once

#include <QString>

#include <compare>

namespace torvela::content {

/// A fraction in its lowest terms.
class Rational {
public:
    /// Throws for a denominator of 0.
    Rational(qint64 numerator = 0, qint64 denominator = 1);

    qint64 floor() const;

    bool operator==(const Rational&) const = default;
    friend std::strong_ordering operator<=>(Rational a, Rational b) { return (a - b).m_numerator <=> 0; }
    friend Rational operator+(Rational a, Rational b);
    friend Rational operator-(Rational a, Rational b);
    friend Rational operator*(Rational a, Rational b);
    friend Rational operator/(Rational a, Rational b);

private:
    qint64 m_numerator;
    qint64 m_denominator;
};

/// Quantities come out in millimetres, grams and seconds. Throws a `Refusal` for what is no formula.
Rational evaluate(const QString& formula);

/// Whether two formulas stand in the relation between them: ＝, ≠, ＜ or ＞.
bool holds(const QString& statement);

/// Whether a unit of measure occurs in the formula.
bool hasUnits(const QString& formula);

/// The formula within a choice such as "約3こ": without its words, and without its units unless `keepUnits`.
QString formulaIn(const QString& choice, bool keepUnits);

} // namespace torvela::content
