/*
 * Works out which choices of a drill question fit, and refuses the question unless the one marked
 * right is among them. `checkDrills` takes the drills one by one, and `checkKey` has `solve`
 * choose a method by the question's `check`: kanji readings, stroke counts, the largest or
 * smallest value, or an arithmetic statement with □ in it. `solve` returns the numbers of the
 * fitting choices with a `Proof` of how far they can be relied on. Helpers that do not know the
 * row throw a bare `Refusal`, which `checkKey` catches and reports against the question's row.
 */
#include "content/drillCheck.h"

#include "content/formula.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace torvela::content {
namespace {

/// The forms that a reading takes inside a word: voiced at its head, or cut short at its end.
QStringList formsOf(const QString& reading)
{
    QStringList forms{reading};
    // Normalization joins a kana and its mark into one character only where such a kana exists: は
    // yields ば and ぱ, while あ stays two characters long and adds nothing.
    for (const QChar mark : {u'\u3099', u'\u309A'}) {
        const QString voiced = (QString(reading.front()) + mark).normalized(QString::NormalizationForm_C);
        if (voiced.size() == 1)
            forms << voiced + reading.sliced(1);
    }
    // がく also becomes がっ, as in がっこう. A reading of one kana is left out, since nothing but っ would
    // remain of it.
    if (reading.size() > 1 && QStringView(u"つちくき").contains(reading.back()))
        forms << reading.chopped(1) + u'っ';
    return forms;
}

// Tries each form of the first character and recurses on the rest, so a form that leads nowhere is
// given up for the next one. For 学校 and がっこう, がく does not fit the start but がっ does, which leaves
// 校 to match こう.
bool canBeRead(QStringView written, QStringView kana, const KanjiDictionary& dictionary)
{
    // Both must run out together: kana left over, or a character left without kana, is a failure.
    if (written.isEmpty() || kana.isEmpty())
        return written.isEmpty() && kana.isEmpty();
    // The character also stands for itself, which lets the okurigana of a word match. For that
    // reason the readings below are cut at their dot: "い.きる" gives い, and きる is then matched as
    // written.
    QStringList forms{written.front()};
    if (const Kanji* kanji = dictionary.find(written.front())) {
        for (const QString& reading : kanji->readings)
            forms << formsOf(reading.section('.', 0, 0));
    }
    return std::ranges::any_of(forms, [&](const QString& form) {
        return kana.startsWith(form) && canBeRead(written.sliced(1), kana.sliced(form.size()), dictionary);
    });
}

QString underlinedIn(const DrillQuestion& question)
{
    // Takes what lies between the first [ and the next ], so 春の[花]がさく gives 花.
    QString underlined = question.figure.join(' ').section('[', 1).section(']', 0, 0);
    if (underlined.isEmpty())
        throw Refusal("the figure has no [underlined] word");
    return underlined;
}

// Numbers are kept as text and compared as text, so 0.5 and 0.50 count as different.
QSet<QString> numbersIn(const QString& text)
{
    static const QRegularExpression number(R"(\d+(\.\d+)?)");
    QSet<QString> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        numbers << match.captured();
    return numbers;
}

/// The equation that the right choice solves when it is put for □; empty when there is none.
QString statementOf(const DrillQuestion& question)
{
    // The first item of the figure is its kind. Without a check, the data "3 ＋ x ＝ 8" of a sum
    // becomes "3 ＋ □ ＝ 8", and "27 ＋ 15" of a column gets ＝□ at its end.
    const QString data = question.figure.mid(1).join(' ');
    if (question.check.isEmpty()) {
        const QString kind = question.figure.value(0);
        return kind == "sum" ? QString(data).replace('x', u'□') : kind == "column" ? data + "＝□" : QString();
    }
    // A check must work on the question's own numbers, so that one cannot be changed without the other.
    const QSet<QString> known = numbersIn(question.wording + ' ' + data + " 0 1 2 3 4 10 100 180 360 3.14");
    if (const QStringList foreign = (numbersIn(question.check) - known).values(); !foreign.isEmpty())
        throw Refusal("the check uses " + foreign.join(", ") + ", which the question does not give");
    // A check without □ is an expression that the choice must equal: 12÷4 becomes 12÷4＝□.
    return question.check.contains(u'□') ? question.check : question.check + "＝□";
}

bool solves(const QString& choice, QString statement)
{
    // For 17÷5＝□, the choice 3あまり2 passes because 2 is less than 5 and 3×5＋2 is 17. Without the
    // first condition 2あまり7 would pass too, as 2×5＋7 is also 17.
    if (choice.contains("あまり")) {
        const QString division = statement.section(u'＝', 0, 0);
        const Rational divisor = evaluate(division.section(u'÷', 1));
        const Rational rest = evaluate(choice.section("あまり", 1));
        return rest < divisor &&
               evaluate(choice.section("あまり", 0, 0)) * divisor + rest == evaluate(division) * divisor;
    }
    // Units in a choice count only if the statement has some: "5cm" is 5 for 2＋3＝□, but 50
    // millimetres for 2cm＋3cm＝□.
    const QString formula = formulaIn(choice, hasUnits(statement));
    // A lone sign such as ＜ or ＋ goes in bare to complete the statement. Anything else is
    // bracketed, so that 3＋4 put into 2×□ gives 14 and not 10. A choice with no formula leaves
    // "()", which `evaluate` refuses.
    const bool isSign = formula.size() == 1 && !formula.front().isDigit();
    return holds(statement.replace(u'□', isSign ? formula : '(' + formula + ')'));
}

/// The numbers of the choices that pass `test`.
template <typename Test>
QList<int> choicesThat(const DrillQuestion& question, Test test)
{
    QList<int> numbers;
    for (int i = 0; i < question.choices.size(); ++i) {
        if (test(question.choices[i]))
            numbers << i + 1;
    }
    return numbers;
}

std::pair<Proof, QList<int>> solve(const DrillQuestion& question, const KanjiDictionary& dictionary)
{
    if (question.check == "reading") {
        const QString word = underlinedIn(question);
        // Tried both ways round, since the underlined word may be the kanji and the choices kana,
        // or the reverse.
        const QList<int> fitting = choicesThat(question, [&](const QString& choice) {
            return canBeRead(word, choice, dictionary) || canBeRead(choice, word, dictionary);
        });
        // For 花, both はな and か are readings. `checkKey` accepts several fitting choices for
        // `plausible` alone.
        return {fitting.size() > 1 ? Proof::plausible : Proof::dictionary, fitting};
    }
    if (question.check == "strokes") {
        // Only the first underlined character is looked up. If the dictionary lacks it, no choice
        // fits and the key is refused.
        const Kanji* kanji = dictionary.find(underlinedIn(question).front());
        return {Proof::dictionary, choicesThat(question, [&](const QString& choice) {
                    return kanji && evaluate(formulaIn(choice, false)) == kanji->strokes;
                })};
    }
    if (question.check == "largest" || question.check == "smallest") {
        const auto valueOf = [](const QString& choice) { return evaluate(formulaIn(choice, true)); };
        // Compared by value with units, so 1m (1000) is more than 90cm (900). The choices are then
        // matched against that value again, so equal ones such as 0.5 and {1/2} are all returned.
        const auto [least, most] = std::ranges::minmax(question.choices, {}, valueOf);
        const Rational wanted = valueOf(question.check == "largest" ? most : least);
        return {Proof::computed,
                choicesThat(question, [&](const QString& choice) { return valueOf(choice) == wanted; })};
    }
    const QString statement = statementOf(question);
    // Nothing can be computed, so the marked choice is returned as the fitting one and passes.
    if (statement.isEmpty())
        return {Proof::none, {question.right}};
    return {Proof::computed,
            choicesThat(question, [&](const QString& choice) { return solves(choice, statement); })};
}

bool hasHiragana(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'ぁ' && c <= u'ゖ'; });
}

/// The letters alone: 「・」 parts words and 「ー」 lengthens a sound in either kana.
bool hasKatakana(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'ァ' && c <= u'ヺ'; });
}

bool hasKanji(const QString& text)
{
    // 々 and 〇 count as kanji here, because Unicode gives them the Han script.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

} // namespace

void expectKeyHiddenByScript(const DrillQuestion& question)
{
    const QStringList& choices = question.choices;
    const auto isWords = [](const QString& choice) {
        return !choice.startsWith('@') &&
               std::none_of(choice.begin(), choice.end(), [](QChar c) { return c.isDigit(); });
    };
    // With two choices, any difference in script would set both apart equally.
    if (choices.size() < 3 || !std::all_of(choices.begin(), choices.end(), isWords))
        return;
    const QString& key = choices[question.right - 1];
    for (const auto& [has, script] : {std::pair{&hasHiragana, "hiragana"},
                                      std::pair{&hasKatakana, "katakana"}, std::pair{&hasKanji, "kanji"}}) {
        // The key is counted as well, so 1 means that no other choice shares the trait. With the
        // key はな beside 花 and 鼻, hiragana gives it away.
        if (std::count_if(choices.begin(), choices.end(),
                          [&](const QString& c) { return has(c) == has(key); }) == 1)
            question.pickRow.refuse(
                QString("the right choice alone is written %1 %2: give a wrong choice the same "
                        "mix of scripts")
                    .arg(has(key) ? "with" : "without", script));
    }
}

Proof checkKey(const DrillQuestion& question, const KanjiDictionary& kanji)
{
    try {
        const auto [proof, fitting] = solve(question, kanji);
        if (!fitting.contains(question.right))
            throw Refusal("the choice marked with * fails the check");
        if (fitting.size() > 1 && proof != Proof::plausible)
            throw Refusal("more than one choice is right");
        return proof;
    } catch (const Refusal& reason) {
        question.row.refuse(reason.what());
    }
}

void checkDrills(const std::vector<Drill>& drills, const KanjiDictionary& kanji)
{
    // Kept across all the drills passed in, so a repeat is found in another drill or grade too.
    QSet<QString> asked;
    for (const Drill& drill : drills) {
        for (const DrillQuestion& question : drill.questions) {
            const QString text = question.wording + question.figure.join(' ');
            kanji.expectGrade(question.row, text + question.choices.join(' '), drill.grade);
            // The right choice is part of the gist, so one wording may return with a different
            // answer. Changing only the wrong choices still makes a repeat.
            const QString gist = text + question.choices[question.right - 1];
            if (asked.contains(gist))
                question.row.refuse("this question has been asked before");
            asked << gist;
            checkKey(question, kanji);
            expectKeyHiddenByScript(question);
        }
    }
}

} // namespace torvela::content
