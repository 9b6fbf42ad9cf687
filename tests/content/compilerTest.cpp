/*
 * Checks what the content compiler accepts, refuses and writes out as C++. Most end-to-end cases
 * share one path: slipInto copies the real content, changes one place in one file, and
 * readMasterData reads the copy. Refusals are matched by parts of their message, so the wording of
 * file, line and reason is tested too. Since the patterns lean on the present content, an edit to
 * a lesson, drill or prize may call for a change here.
 */
#include "content/course.h"
#include "content/cppSource.h"
#include "support/printers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <filesystem>

namespace torvela::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Table, TrimsOnlyAsciiBlanksAndCountsEveryLine)
{
    const Table table = parseTable("# note\r\n\r\n[a | b]\r\n 　あ　 |\t| #1 \r\n", "t.txt");
    ASSERT_EQ(table.sections.size(), 1U);
    EXPECT_THAT(table.sections[0].heading.cells, ElementsAre("a", "b"));
    const Row row = table.rows().at(0);
    // The ideographic spaces around あ survive, because only ASCII blanks are trimmed. The middle
    // cell held just a tab and ends up empty, and asking for its text is refused with the row's
    // file and line.
    EXPECT_THAT(row.cells, ElementsAre("　あ　", "", "#1"));
    EXPECT_THAT([&] { row.text(1); }, ThrowsMessage<Refusal>(HasSubstr("t.txt:4: ")));
}

TEST(Kanji, KnowsGradesAndReadings)
{
    const KanjiDictionary kanji;
    // Returns the kanji that grade 2 has not met, in the order of the text, passing over kana,
    // punctuation and the repeat mark 々. The last one, 𠮷, takes two UTF-16 units and has to come
    // back whole.
    EXPECT_EQ(kanji.beyondGrade("人々の算数と億、猫、𠮷", 2), "億猫𠮷");
    ASSERT_NE(kanji.find(u'生'), nullptr);
    EXPECT_THAT(kanji.find(u'生')->readings, testing::IsSupersetOf({"せい", "い.きる"}));
}

/// The real content, with the first match of `pattern` in one file replaced.
struct Slip {
    // Path inside the content folder. It is also the start of the place that the refusal must
    // name.
    const char* file;
    // Regular expression in multiline mode, so ^ and $ match at every line. Only the first match
    // is replaced, and the line it starts on is the line expected in the refusal.
    const char* pattern;
    // May contain \0, which stands for the matched text: "\\0/" appends a slash to the row as it
    // is, and "\\0\\0" writes the row twice.
    const char* replacement;
    // Part of the refusal's message. It keeps a slip from passing because some other rule refused
    // it first.
    const char* reason;
    /// False when the refusal names a heading or the whole file instead.
    bool namesItsRow = true;
};

// Two regular expression features recur. (?s) lets the dot cross line ends, so `^国語(?s).*` with an
// empty replacement removes everything from the first 国語 row to the end of the file. \K leaves
// what was matched before it in place and moves the start of the match, which is how the slip
// after `symbol postOffice` reports its pick row and not the row above.
constexpr auto slips = std::to_array<Slip>({
    {"lessons/1.txt", "^国語.*", "国語 | 10 | 2 | 3 | | あ", "from 1 to 2"},
    {"lessons/1.txt", "^国語.*", "国語 | 10 | 5 | 1 | | あ", "from 2 to 4"},
    {"lessons/1.txt", "^国語.*", "国語 | 7 | 2 | 1 | | あ", "5, 10 or 15"},
    {"lessons/1.txt", "^国語.*", "国語 | 10 | 2 | 1 | あ", "expected 6 cells"},
    {"lessons/1.txt", "^国語.*", "国語 | 10 | 2 | 1 | https://a.jp | あ", "identifier"},
    {"lessons/1.txt", "^国語.*", "国語 | 10 | 2 | 1 | | 山と海", "grade 1: 海"},
    {"lessons/3.txt", "かけ算の/きまり", "かけ算の/+きまり", "in かけ算の/+きまり must stand between two"},
    {"lessons/4.txt", "（　）の/ある/式", "（　/）の/ある/式", "beside it"},
    {"lessons/5.txt", "^算数.*", "\\0/", "must stand between two characters"},
    {"lessons/2.txt", "^国語", "音楽", "the subject must be"},
    {"lessons/3.txt", "^算数", "理科", "begins with 算数"},
    {"lessons/4.txt", "^国語.*\n", "\\0\\0", "used before", false},
    {"lessons/5.txt", "^国語(?s).*", "", "no lesson in 国語", false},
    {"movies.txt", "^算数", "国語", "expected a movie in 算数"},
    {"movies.txt", "topics-2-001", "topics-1-001", "listed before"},
    {"drills/1.txt", "^\\[算数 \\| 60", "[算数 | 30", "60 seconds"},
    {"drills/2.txt", "^\\[国語(?s).*", "", "expected 11 drills", false},
    {"drills/1.txt", "^pick.*", "pick | *1こ | *3こ", "more than one choice is marked"},
    {"drills/1.txt", "^pick.*", "pick | 1こ | 3こ", "no choice is marked"},
    {"drills/1.txt", "^ask.*", "ask | 何こ", "grade 1: 何"},
    {"lessons/1.txt", "すうじを", "すう字を",
     "字 must be written in kana, since grade 1 meets kanji in lesson 78"},
    {"lessons/1.txt", "かん字の　かず", "かんじの　かず", "meets kanji in lesson 84"},
    {"drills/1.txt", "^ask   \\| りんごは", "ask | 木の　りんごは", "木 must be written in kana"},
    {"movies.txt", "くりあがりの", "くり上がりの", "lists its movies from the first day"},
    {"drills/1.txt", "はじめての　かんじ", "はじめての　かん字", "lists its drills from the first day"},
    {"drills/1.txt", "^pick.*", "pick | *1こ | 3こ", "fails the check", false},
    // A question is refused by its ask row.
    {"drills/2.txt", "何人ですか。\\n.*とり:2", "何人ですか。\nshow | tally 犬:6 ねこ:5 鳥:2",
     "鳥 must be written in kana, since the drill opens after 14 lessons and grade 2 meets it in lesson 104"},
    {"drills/1.txt", "バスに　7にん", "バスに　7人",
     "人 must be written in kana, since the drill opens after 154 lessons and grade 1 meets it in lesson "
     "164"},
    // Its choices are refused by their pick row.
    {"drills/3.txt", "symbol postOffice\\n\\K.*はく物館.*", "pick | *ゆうびん局 | 寺 | 工場",
     "the right choice alone is written with hiragana"},
    {"drills/1.txt", "^\\[算数 \\| 60 \\| １０までの", "[算数 | 60 | 10までの", "in full-width digits"},
    {"drills/5.txt", "\\| 最大公約数の利用\\]", "| １０倍、１００倍と小数点の位置]",
     "stage 2 follows lesson 3,"},
    {"drills/1.txt", "apple 3$", "apple 5\npick | *5 | 3\nask | あ", "ten questions", false},
    {"prizes.txt", "\\| 205$", "| 300", "cannot be reached in grade 1"},
    {"prizes.txt", "\\| 340$", "| 401", "400 at most"},
    {"prizes.txt", "^ 71", "63", "must rise"},
    {"prizes.txt", "\\| 295$", "", "expected 5 numbers", false},
    {"titles.txt", "^\\[movies watched \\| 20", "[movies watched | 150", "cannot be reached"},
    {"titles.txt", "^\\[drills done \\| 10", "[drills done | 12", "11 at most"},
    {"titles.txt", "^\\[streaks", "[steaks", "can be counted"},
    {"titles.txt", "7/7", "2/30", "month/day"},
    {"titles.txt", "^ぼうけんの　いっぽ \\|", "", "expected 6 cells"},
    {"titles.txt", "^ぼうけんの　いっぽ", "一ぽ", "in kana"},
    {"pets/2.txt", "^99 .*", "99 | userName、ごはん", "cannot hold"},
    {"pets/2.txt", "^99 ", "6 ", "the level must be"},
    {"pets/2.txt", "^99 .*", "", "lines of level 99", false},
    {"pets/3.txt", "^\\[rooms\\]\n.*", "[rooms]", "expected 5 rows"},
});

/// Replaces the first match of `pattern` in `file` of a copy of the content; returns the line of the match.
qsizetype slipInto(const QTemporaryDir& folder, const QString& file, const QString& pattern,
                   const QString& replacement)
{
    // Works on a copy, so the source tree is not touched. The copy throws on files that already
    // exist, which means that each call needs a fresh folder.
    std::filesystem::copy(TORVELA_SOURCE_DIR "/content", folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    QFile source(folder.filePath(file));
    if (!source.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + file.toStdString());
    QString text = source.readAll();
    const auto match = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text);
    // A pattern that has gone stale must stop the test here. Otherwise the content would be read
    // unchanged, and a case that expects acceptance would pass without testing anything.
    if (!match.hasMatch())
        throw std::runtime_error(pattern.toStdString() + " is not in " + file.toStdString());
    const auto line = text.first(match.capturedStart()).count('\n') + 1;
    // The \0 is filled in on a copy of the replacement, and the result goes in as plain text at
    // the matched range.
    text.replace(match.capturedStart(), match.capturedLength(),
                 QString(replacement).replace("\\0", match.captured()));
    // Reading left the position at the end. Cutting the file to nothing moves it back to the
    // start, and keeps a shorter text from leaving the old tail behind it. The file is closed on
    // return, before the compiler reads it.
    source.resize(0);
    source.write(text.toUtf8());
    return line;
}

TEST(Compiler, RefusesASlipByItsFileAndRow)
{
    const KanjiDictionary kanji;
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.reason);
        const QTemporaryDir folder;
        const auto line = slipInto(folder, slip.file, slip.pattern, slip.replacement);

        // With a row the place reads like "lessons/1.txt:12: ". Without one it ends at the first
        // colon, so whatever the message puts after the file name is accepted.
        const std::string place = slip.file + (slip.namesItsRow ? ':' + std::to_string(line) + ": " : ":");
        EXPECT_THAT([&] { readMasterData(folder.path(), kanji); },
                    ThrowsMessage<Refusal>(AllOf(HasSubstr(place), HasSubstr(slip.reason))));
    }
}

TEST(Compiler, OpensEachDrillWithTheLessonItFollows)
{
    // The course: 算数 at 1, 3 and 4, 国語 at 2.
    std::vector<TestMaster> lessons = {{.kyokaId = 1, .titleNo = 1, .title = "かず"},
                                       {.kyokaId = 1, .titleNo = 3, .title = "たしざん"},
                                       {.kyokaId = 1, .titleNo = 4, .title = "ひきざん"},
                                       {.kyokaId = 2, .titleNo = 2, .title = "ひらがな"}};
    // Builds a drill with just the fields that thresholds depend on. `follows` is the title of the
    // lesson after which the drill opens.
    const auto drill = [](int line, int kyokaId, int stage, const char* follows) {
        return Drill{.heading = {"d.txt", line}, .kyokaId = kyokaId, .stage = stage, .follows = follows};
    };
    // A threshold is the titleNo of the lesson followed: たしざん is at 3, ひきざん at 4 and ひらがな at 2.
    // The results keep the order of the drills and are not sorted, as the 2 at the end shows.
    EXPECT_THAT(
        drillThresholds({drill(1, 1, 1, "たしざん"), drill(2, 1, 2, "ひきざん"), drill(3, 2, 1, "ひらがな")},
                        lessons),
        ElementsAre(3, 4, 2));

    struct Case {
        std::vector<Drill> drills;
        const char* reason;
    };
    const auto cases = std::to_array<Case>({
        {{drill(1, 1, 1, "ひきざん"), drill(2, 1, 2, "たしざん")},
         "d.txt:2: stage 2 follows lesson 3, which is not after"},
        {{drill(1, 1, 1, "ひきざん"), drill(2, 1, 2, "ひきざん")}, "d.txt:2: stage 2 follows lesson 4"},
        {{drill(1, 1, 1, "かけざん")}, "d.txt:1: the grade has no lesson called かけざん"},
        {{drill(1, 1, 1, "ひらがな")}, "d.txt:1: ひらがな is a lesson of another subject"},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason);
        EXPECT_THAT([&] { drillThresholds(each.drills, lessons); },
                    ThrowsMessage<Refusal>(HasSubstr(each.reason)));
    }
}

TEST(Compiler, HoldsADrillToKanaWhenItOpensBeforeTheFirstKanjiLesson)
{
    const KanjiDictionary kanji;
    // Grade 1's first Japanese drill has kanji in its heading; here it follows lesson 74 or lesson 78.
    const QString heading = R"(^\[国語 \| 40 \| ひらがなと　カタカナ \|.*\|\K[^|]*\]$)";
    struct Case {
        const char* follows;
        bool refused;
    };
    // Lesson 78 is the grade's first on kanji. A drill that opens after lesson 74 comes before it
    // and must be all kana, while one that follows lesson 78 itself may already use them.
    for (const Case& each :
         {Case{" なつやすみの　ことを　はなそう]", true}, Case{" かん字の　かず　一から　十]", false}}) {
        SCOPED_TRACE(each.follows);
        const QTemporaryDir folder;
        // The pattern's \K spares the heading up to its last bar, so only the cell naming the
        // lesson followed is replaced. That is why the replacements end in a closing bracket.
        const int line = slipInto(folder, "drills/1.txt", heading, each.follows);
        if (each.refused)
            EXPECT_THAT([&] { readMasterData(folder.path(), kanji); },
                        ThrowsMessage<Refusal>(AllOf(HasSubstr("drills/1.txt:" + std::to_string(line) + ": "),
                                                     HasSubstr("must be written in kana"))));
        else
            EXPECT_NO_THROW(readMasterData(folder.path(), kanji));
    }
}

TEST(Compiler, TakesKanjiFromTheLessonThatBringsThemIn)
{
    const KanjiDictionary kanji;
    struct Case {
        const char* file;
        const char* pattern;
        const char* replacement;
        /// Empty when the content is taken.
        const char* reason;
    };
    // Refused and accepted cases stand side by side to pin the boundary. Where the replacement is
    // only \0 the file stays as it was, which shows that the same drill is taken when it follows
    // its own lesson.
    const auto cases = std::to_array<Case>({
        // Lesson 77 comes just before grade 1's first lesson on kanji, which may write them itself.
        {"lessons/1.txt", "ながさは　いくつぶん", "木の　ながさは　いくつぶん",
         "木 must be written in kana, since grade 1 meets kanji in lesson 78"},
        {"lessons/1.txt", "かん字の　かず　一から　十", "\\0と　木", ""},
        // Grade 2's reading drill writes 毎週, which its lesson at 151 lists.
        {"drills/2.txt", "時の　かん字　朝・昼・夜・週\\]", "冬の　ことばを　あつめよう]",
         "週 must be written in kana, since the drill opens after 142 lessons and grade 2 meets it in lesson "
         "151"},
        {"drills/2.txt", "時の　かん字　朝・昼・夜・週\\]", "\\0", ""},
        // 春 is written in titles 5 and 9, but listed only at 17: a drill that opens just before may not
        // write it.
        {"drills/2.txt", "\\| 時こくと　時間・ひょうと　グラフ \\| 一日は　２４時間\\]",
         "| 春の　時こくと　時間 | 何十を　たす　計算、ひく　計算]",
         "春 must be written in kana, since the drill opens after 16 lessons and grade 2 meets it in lesson "
         "17"},
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason);
        const QTemporaryDir folder;
        // The line is not needed here: these cases check only the file and the reason.
        slipInto(folder, each.file, each.pattern, each.replacement);
        if (*each.reason == 0)
            EXPECT_NO_THROW(readMasterData(folder.path(), kanji));
        else
            EXPECT_THAT([&] { readMasterData(folder.path(), kanji); },
                        ThrowsMessage<Refusal>(
                            AllOf(HasSubstr(std::string(each.file) + ':'), HasSubstr(each.reason))));
    }
}

TEST(Compiler, KeepsAnyTextInsideItsLiteral)
{
    // A quote becomes \042 and a backslash \134. An octal escape ends after three digits, so the 1
    // that follows the backslash stays a character of its own in \1341. A hexadecimal escape would
    // run on into such digits.
    const MasterData data{.pets = {{1, "\"あ\"\\1"}}};
    EXPECT_THAT(cppSource(data).toStdString(), HasSubstr(R"({1, "\042あ\042\1341"})"));
}

} // namespace
} // namespace torvela::content
