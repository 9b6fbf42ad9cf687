/*
 * Checks where titles in Japanese are broken into lines, first with phrases found by the breaker
 * itself, then with phrases marked in the title. Each case gives a title, a width and a type size;
 * broken() measures the characters, asks LineBreaking for the places and cuts the title there. The
 * second test first passes its titles through marked(), which separates the marks from the text.
 * The expected lines depend on the measured widths, so another font can change them.
 */
#include "engine/lineBreaker.h"
#include "engine/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torvela {
namespace {

/// A title, and the room and type size that it has on a screen.
struct Placed {
    // The rule that the case stands for, printed when it fails.
    const char* where;
    // In the second test this still contains the marks.
    QString title;
    double width;
    double size;
    // The expected lines, without the space at which a line was broken.
    std::vector<QString> lines;
};

std::vector<QString> broken(const QString& title, double width, double size, const Phrasing& phrasing = {})
{
    LineBreaking breaking;
    // As the characters lie on one line, where the type narrows some that meet.
    std::vector<double> advances;
    // A character's advance is what it adds to the width of the text before it, so where two
    // characters move closer together, the second gets the smaller number. Together the advances
    // add up to the width of the whole title.
    for (qsizetype at = 0; at < title.size(); ++at)
        advances.push_back(textWidth(title.first(at + 1), size) - textWidth(title.first(at), size));
    std::vector<QString> lines;
    qsizetype from = 0;
    for (const qsizetype start : breaking.lineStarts(title, advances, width, phrasing)) {
        lines.push_back(title.sliced(from, start - from).trimmed());
        from = start;
    }
    lines.push_back(title.sliced(from));
    return lines;
}

// The widths are those of a lesson's title on its start screen and in the lesson list; the sizes are
// those that the titles take there, or shrink to on three lines.
constexpr double start640 = 480;   // 640x360
// A full-width character is about as wide as the type size, so at 53.6 there is room for seven:
// インターネット takes about 375.2 and just fits.
constexpr double start512 = 377.6; // 512x384
constexpr double list568 = 262;    // 568x320
// Room for twelve characters at 18.86, so the 14 of くり上がりのあるかけ算の筆算 need a second line.
constexpr double list512 = 234;    // 512x384
constexpr double list640 = 298;    // 640x360

TEST(LineBreaker, BreaksTitlesAsATypesetterWould)
{
    // The cases pull against each other, so a change made for one title can move the breaks of
    // another. 「問い」と「答え」をとらえよう appears twice: at 47.2 its last ten characters need about 472 of
    // the 377.6 there are and must be broken again, while at 18.86 they need about 189 of 262 and
    // stay together.
    const Placed cases[] = {
        {"at the spaces first, not inside a word of kana",
         "１０までの　すうじを　かこう",
         start512,
         48.37,
         {"１０までの", "すうじを", "かこう"}},
        {"between phrases where a space leaves one too wide",
         "しん話「いなばの　白うさぎ」",
         start512,
         48.37,
         {"しん話", "「いなばの", "白うさぎ」"}},
        {"on three lines rather than inside a word",
         "むかしばなし「おむすび　ころりん」",
         start640,
         44.35,
         {"むかしばなし", "「おむすび", "ころりん」"}},
        {"on three lines rather than inside a loanword",
         "メートルと　センチメートルの　計算",
         start640,
         44.35,
         {"メートルと", "センチメートルの", "計算"}},
        {"at a space inside brackets before a place between phrases",
         "おはなし「おおきな　かぶ」",
         start640,
         49.14,
         {"おはなし「おおきな", "かぶ」"}},
        {"not between a word of kana and its particle",
         "はやくちことばを　たのしもう",
         start640,
         49.14,
         {"はやくちことばを", "たのしもう"}},
        {"at a doubtful phrase only where no sure one will do",
         "「問い」と「答え」をとらえよう",
         start512,
         47.2,
         {"「問い」と", "「答え」を", "とらえよう"}},
        {"not between a bracket and its particle",
         "「問い」と「答え」をとらえよう",
         list568,
         18.86,
         {"「問い」と", "「答え」をとらえよう"}},
        {"between two hiragana where ICU puts a phrase",
         "くり上がりのあるかけ算の筆算",
         list512,
         18.86,
         {"くり上がりの", "あるかけ算の筆算"}},
        {"not between a kanji and its kana",
         "おもりの重さやふれはばを変えると",
         list640,
         18.86,
         {"おもりの", "重さやふれはばを変えると"}},
        {"not inside a word of kanji",
         "慣用句と故事成語を使いこなそう",
         list512,
         18.86,
         {"慣用句と故事成語を", "使いこなそう"}},
        {"not inside a name in brackets",
         "「ごんぎつね」の場面の様子",
         start512,
         53.6,
         {"「ごんぎつね」", "の場面の様子"}},
        {"where ICU's phrases are rough",
         "何人に分けられるかをもとめるわり算",
         list512,
         18.86,
         {"何人に分けられるかを", "もとめるわり算"}},
        {"inside a phrase that alone is wider than a line, by the rules of Japanese type",
         "ノンフィクションを読もう",
         start512,
         53.6,
         {"ノンフィク", "ションを読もう"}},
        {"not after an opening bracket nor before a closing one",
         "かぎ（「　」）の　つかいかた",
         start512,
         48.37,
         {"かぎ", "（「　」）の", "つかいかた"}},
        {"not inside a loanword that fits a line",
         "インターネットと個人情報",
         start512,
         53.6,
         {"インターネット", "と個人情報"}},
        {"inside the prefecture's phrase, not its word",
         "都道府県の漢字（東日本）",
         start512,
         53.6,
         {"都道府県の", "漢字（東日本）"}},
        {"not on a line of one character, nor past the room where a break between phrases keeps within it",
         "「何が　どんなだ」の　文",
         start512,
         48.37,
         {"「何が", "どんなだ」", "の　文"}},
        {"into even lines",
         "６と　７は　いくつと　いくつ",
         list512,
         18.86,
         {"６と　７は", "いくつと　いくつ"}},
        {"not past the room, where a break inside the word keeps within it",
         "なかまを　あつめよう",
         list512,
         48.37,
         {"なかまを", "あつ", "めよう"}},
        {"not before a percent sign",
         "２わり引き、１０％増しのねだん",
         list512,
         18.86,
         {"２わり引き、", "１０％増しのねだん"}},
        // No title of the course holds a number in a phrase wider than a line; at a size a little above the
        // start screen's, this one does.
        {"not inside a number",
         "１０倍、１００倍、１０００倍した数",
         start512,
         55,
         {"１０倍、", "１００倍、", "１０００", "倍した数"}},
    };
    for (const Placed& placed : cases)
        EXPECT_THAT(broken(placed.title, placed.width, placed.size), testing::ElementsAreArray(placed.lines))
            << placed.where;
}

/// A title as the content writes it, its phrases marked by `/` and `+`.
struct Marked {
    QString title;
    Phrasing phrasing;
};

Marked marked(QStringView written)
{
    // The phrasing starts as an empty list, not as no list, because the loop adds to it through
    // the arrow.
    Marked read{{}, std::vector<PhrasePlace>()};
    for (const QChar c : written)
        if (c == u'/' || c == u'+')
            read.phrasing->push_back({read.title.size(), c == u'+'});
        else
            read.title += c;
    return read;
}

TEST(LineBreaker, TakesThePhrasesThatATitleMarks)
{
    // In the case of 九九を使ってわり算の答えを見つけよう, a line holds five characters. With one phrase to a line
    // it would take five lines; its 18 characters fit in four, so two phrases are broken. At a
    // width of 150 a line holds three characters, and the ten of パンフレットを読もう need four lines in any
    // case; 読もう can then stay whole.
    const Placed cases[] = {
        {"between its phrases, though ICU puts one inside a word of kana",
         "人物の/せいかくを/とらえよう",
         start512,
         53.6,
         {"人物の", "せいかくを", "とらえよう"}},
        {"between a word and its particle where the phrase is wider than a line",
         "おたまじゃくし+と　かえる",
         start512,
         48.37,
         {"おたまじゃくし", "と　かえる"}},
        {"in a tie of evenness, not inside a word",
         "スーパーマーケット+の/売り場",
         list640,
         48.37,
         {"スーパー", "マーケット", "の売り場"}},
        {"on three lines, though a phrase breaks, rather than on four",
         "１０の　まとまりを　つくって　たそう",
         start512,
         48.37,
         {"１０の", "まとまりを　つ", "くって　たそう"}},
        // Past three lines, fewer lines come first, then the fewer breaks of the worse ranks.
        {"past three lines, at the fewest breaks inside phrases",
         "九九を/使って/わり算の/答えを/見つけよう",
         list640,
         53.6,
         {"九九を", "使ってわり", "算の答えを", "見つけよう"}},
        {"past three lines, keeping the phrases that fit where no fewer lines will do",
         "パンフレット+を/読もう",
         150,
         48.37,
         {"パン", "フレッ", "トを", "読もう"}},
    };
    for (const Placed& placed : cases) {
        // The places count characters of the title without its marks, so that title must be the
        // one passed on.
        const Marked title = marked(placed.title);
        EXPECT_THAT(broken(title.title, placed.width, placed.size, title.phrasing),
                    testing::ElementsAreArray(placed.lines))
            << placed.where;
    }
}

} // namespace
} // namespace torvela
