/*
 * Checks the arithmetic that proves a drill's answers and the rules that refuse a doubtful
 * question. The formula functions are tried alone first, then checkKey runs over the real drills
 * and over small questions made from one sound example by changing a single thing. The last test
 * covers answers that stand out by their script alone.
 */
#include "content/drillCheck.h"
#include "content/formula.h"

#include <gmock/gmock.h>

namespace torvela::content {
namespace {

TEST(Formula, IsExactAndKnowsPrecedenceAndUnits)
{
    // Equal operators group from the left: 20－8－5 is 7, not 17, and 36÷(9－3)×2 is 6×2. Units are
    // converted, so 40m×30m is 1200 square metres or 12a. The median of 1, 2, 4 and 9 is (2 + 4) ÷
    // 2 = 3. The sum 0.1＋0.2 would miss 0.3 in binary floating point.
    for (const char* truth :
         {"0.1＋0.2＝0.3", "6＋4×5＝26", "20－8－5＝7", "36÷(9－3)×2＝12", "1{2/3}×3＝5", "1m8cm＝108cm",
          "40m×30m＝12a", "午後3時－午前10時＝5時間", "3億500万＝305000000", "round(450,100)＝500",
          "median(4,1,9,2)＝3", "3:4＝75%", "{1/3}＞0.333"})
        EXPECT_TRUE(holds(truth)) << truth;
    EXPECT_FALSE(holds("1m＝1cm"));
    // A false statement gives false, but text that cannot be evaluated throws.
    for (const char* nonsense : {"", "1＋", "(1", "1 2", "1÷0", "sqrt(4)"})
        EXPECT_THROW(evaluate(nonsense), Refusal) << nonsense;
}

TEST(DrillCheck, RefusesEveryOtherKeyOfAProvenQuestion)
{
    const KanjiDictionary kanji;
    int proven = 0;
    for (const Drill& drill : readDrills(TORVELA_SOURCE_DIR "/content/drills")) {
        for (DrillQuestion question : drill.questions) {
            const Proof proof = checkKey(question, kanji);
            // Other kinds of proof are passed over, since a wrong key is not certain to be refused
            // there.
            if (proof != Proof::computed && proof != Proof::dictionary)
                continue;
            ++proven;
            // Keys count from 1, so this moves to the next choice and wraps around: of four
            // choices, 1 becomes 2 and 4 becomes 1. The loop holds a copy, which leaves the drill
            // unchanged.
            question.right = question.right % int(question.choices.size()) + 1;
            EXPECT_THROW(checkKey(question, kanji), Refusal) << drill.grade << ':' << question.row.line;
        }
    }
    // Keeps the loop from passing with little or nothing to prove.
    EXPECT_GT(proven, 400);
}

TEST(DrillCheck, RefusesTwoRightChoicesAForeignNumberAndARepeat)
{
    const KanjiDictionary kanji;
    const DrillQuestion half{.figure = {"sum", "1÷2＝□"}, .choices = {"0.5", "2"}, .right = 1};
    EXPECT_EQ(checkKey(half, kanji), Proof::computed);
    EXPECT_THROW(checkDrills({{.grade = 1, .questions = {half, half}}}, kanji), Refusal);

    DrillQuestion ambiguous = half;
    // {2/4} equals 0.5, so both choices are now right.
    ambiguous.choices[1] = "{2/4}";
    EXPECT_THROW(checkKey(ambiguous, kanji), Refusal);

    DrillQuestion foreign = half;
    // 7÷14 also gives 0.5, but neither number occurs in the question.
    foreign.check = "7÷14";
    EXPECT_THROW(checkKey(foreign, kanji), Refusal);
}

TEST(DrillCheck, RefusesAKeyThatItsScriptGivesAway)
{
    struct Case {
        QStringList choices;
        /// Empty when the choices are taken.
        const char* reason;
    };
    // The first choice is the key. It is refused only when it differs from all the others: はく物館
    // has hiragana too, so ゆうびん局 no longer stands out.
    const auto cases = std::to_array<Case>({
        {{"ゆうびん局", "寺", "工場", "図書館"}, "alone is written with hiragana"},
        {{"ゆうびん局", "寺", "はく物館", "図書館"}, ""},
        {{"けいさつかん", "駅員", "店員", "消ぼうし"}, "alone is written without kanji"},
        {{"関節", "きん肉", "けん", "つめ"}, "alone is written without hiragana"},
        {{"スピード", "速度", "すばやい", "速さ"}, "alone is written with katakana"},
        {{"赤い紙", "赤いカード", "白いテープ", "青いシール"}, "alone is written without katakana"},
        // 「・」 and 「ー」 stand in either kana, and are no katakana of their own.
        {{"小・中学校", "交番", "病院", "高等学校"}, ""},
        {{"おにぎり", "パン", "カレー", "らーめん"}, ""},
        // Numbers tell the choices apart by themselves, and two choices give nothing away.
        {{"3こ", "4", "5", "6"}, ""},
        {{"ゆうびん局", "寺"}, ""},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.choices.join(' ').toStdString());
        const DrillQuestion question{
            .row = {"d.txt", 7}, .pickRow = {"d.txt", 8}, .choices = each.choices, .right = 1};
        if (*each.reason == 0)
            EXPECT_NO_THROW(expectKeyHiddenByScript(question));
        else
            EXPECT_THAT([&] { expectKeyHiddenByScript(question); },
                        testing::ThrowsMessage<Refusal>(testing::AllOf(testing::HasSubstr("d.txt:8: "),
                                                                       testing::HasSubstr(each.reason))));
    }
}

} // namespace
} // namespace torvela::content
