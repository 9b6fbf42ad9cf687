#include "engine/lineBreaker.h"
#include "engine/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torvela {
namespace {

/// A title, and the room and type size that it has on a screen.
struct Placed {
    const char* where;
    QString title;
    double width;
    double size;
    std::vector<QString> lines;
};

std::vector<QString> broken(const QString& title, double width, double size)
{
    std::vector<double> advances;
    for (const QChar c : title)
        advances.push_back(c.isLowSurrogate() ? 0 : textWidth(QString(c), size));
    std::vector<QString> lines;
    qsizetype from = 0;
    for (const qsizetype start : lineStarts(title, advances, width)) {
        lines.push_back(title.sliced(from, start - from).trimmed());
        from = start;
    }
    lines.push_back(title.sliced(from));
    return lines;
}

// The widths are those of a lesson's title on its start screen and in the lesson list; the sizes are
// those that the titles take there, or that a title shrinks to.
constexpr double start640 = 480;   // 640x360
constexpr double start512 = 377.6; // 512x384
constexpr double list568 = 262;    // 568x320
constexpr double list512 = 234;    // 512x384
constexpr double list640 = 298;    // 640x360

TEST(LineBreaker, BreaksTitlesAsATypesetterWould)
{
    const Placed cases[] = {
        {"at the spaces first, not inside a sum",
         "１２＋５や　１７－４の　けいさん",
         start640,
         50,
         {"１２＋５や", "１７－４の", "けいさん"}},
        {"between phrases where a space leaves one too wide",
         "しん話「いなばの　白うさぎ」",
         start512,
         48.4,
         {"しん話", "「いなばの", "白うさぎ」"}},
        {"between phrases, not inside the middle one",
         "「まず」「つぎに」「さいごに」",
         list512,
         18.9,
         {"「まず」「つぎに」", "「さいごに」"}},
        {"at a doubtful phrase only where no sure one will do",
         "「問い」と「答え」をとらえよう",
         start512,
         47.2,
         {"「問い」と", "「答え」を", "とらえよう"}},
        {"not between a word and its particle",
         "「問い」と「答え」をとらえよう",
         list568,
         18.9,
         {"「問い」と", "「答え」をとらえよう"}},
        {"not inside a word of kana",
         "お客さんのねがいと店のくふう",
         list512,
         18.9,
         {"お客さんのねがいと", "店のくふう"}},
        {"not between a kanji and its kana",
         "おもりの重さやふれはばを変えると",
         list640,
         18.9,
         {"おもりの", "重さやふれはばを変えると"}},
        {"where ICU's phrases are rough",
         "何人に分けられるかをもとめるわり算",
         list512,
         18.9,
         {"何人に分けられるかを", "もとめるわり算"}},
        {"inside a phrase that alone is wider than a line",
         "コンピューターのローマ字入力",
         start512,
         53.6,
         {"コンピューター", "のローマ字入力"}},
        {"on three lines rather than inside a word",
         "むかしばなし「おむすび　ころりん」",
         start640,
         44.4,
         {"むかしばなし", "「おむすび", "ころりん」"}},
        {"on three lines rather than inside a loanword",
         "メートルとセンチメートルの　計算",
         start640,
         44.4,
         {"メートルと", "センチメートルの", "計算"}},
        {"into even lines",
         "６と　７は　いくつと　いくつ",
         list512,
         18.9,
         {"６と　７は", "いくつと　いくつ"}},
        {"not inside a number",
         "１０倍、１００倍、１０００倍した数",
         start512,
         55,
         {"１０倍、", "１００倍、", "１０００", "倍した数"}},
        {"not on a line of one character",
         "□を使ったかけ算とわり算の式",
         start640,
         42,
         {"□を", "使ったかけ算とわり算の式"}},
        {"not before a percent sign",
         "２わり引き、１０％増しのねだん",
         list512,
         18.9,
         {"２わり引き、", "１０％増しのねだん"}},
    };
    for (const Placed& placed : cases)
        EXPECT_THAT(broken(placed.title, placed.width, placed.size), testing::ElementsAreArray(placed.lines))
            << placed.where;
}

} // namespace
} // namespace torvela
