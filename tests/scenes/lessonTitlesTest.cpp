// Every lesson title of the six grades, as its start screen and its row of the lesson list lay it out in
// each shape of screen, breaks between its phrases wherever three lines or fewer can keep them whole.
#include "control/furniture.h"
#include "dbUtil/builtInData.h"
#include "engine/text.h"
#include "scenes/childAtHome.h"

#include <map>
#include <set>

namespace torvela {
namespace {

/// Where a title may begin a line and keep its phrases whole: after a space (not one shown between
/// brackets), or at a place between phrases that its content marks. With `words`, also between a word and
/// its particle.
std::set<qsizetype> phraseStarts(const QString& title, bool words = false)
{
    std::set<qsizetype> starts;
    for (qsizetype at = 1; at < title.size(); ++at)
        if (isPhraseSpace(title[at - 1]) && !isPhraseSpace(title[at]) &&
            title[at].category() != QChar::Punctuation_Close)
            starts.insert(at);
    if (const builtIn::TitlePhrases* marked = builtIn::phrasesOf(title)) {
        starts.insert(marked->places.begin(), marked->places.end());
        if (words)
            starts.insert(marked->weakPlaces.begin(), marked->weakPlaces.end());
    }
    return starts;
}

QString trimmedEnd(QString text)
{
    while (!text.isEmpty() && isPhraseSpace(text.back()))
        text.chop(1);
    return text;
}

/// Whether three lines or fewer of `room` can hold the title at `size` with lines that begin only at
/// `starts`, no line but a whole title being of one character.
bool fits(const QString& title, const std::set<qsizetype>& starts, double size, double room)
{
    std::vector<qsizetype> edges{0};
    for (const qsizetype at : starts)
        edges.push_back(at);
    edges.push_back(title.size());
    constexpr int most = 3;
    constexpr double slack = 0.5;
    // The fewest lines that hold the phrases before each edge.
    std::vector<int> fewest(edges.size(), most + 1);
    fewest[0] = 0;
    for (size_t j = 1; j < edges.size(); ++j)
        for (size_t i = 0; i < j; ++i) {
            const QString line = trimmedEnd(title.sliced(edges[i], edges[j] - edges[i]));
            const bool whole = i == 0 && j + 1 == edges.size();
            if ((line.size() < 2 && !whole) || textWidth(line, size) > room + slack)
                continue;
            fewest[j] = std::min(fewest[j], fewest[i] + 1);
        }
    return fewest.back() <= most;
}

/// Where each line after the first begins in the title.
std::vector<qsizetype> lineStarts(const QString& title, const std::vector<TextLine>& lines)
{
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    for (const TextLine& line : lines) {
        at = title.indexOf(line.text, at);
        if (at > 0)
            starts.push_back(at);
        at += line.text.size();
    }
    return starts;
}

struct Listed {
    std::set<QString> screens;
    const char* why;
};

/// The titles that three lines can't hold with their phrases whole, with the screens where they can't, and
/// why. Where their words fit, they break between them.
const std::map<QString, Listed> cantKeepPhrases = {
    {"「ごんぎつね」の場面の様子",
     {{"512x384 start screen"},
      "「ごんぎつね」の: a phrase wider than the line, broken before its particle"}},
    {"「ごんぎつね」の気持ちの変化",
     {{"512x384 start screen"},
      "「ごんぎつね」の: a phrase wider than the line, broken before its particle"}},
    {"「つれづれ草」を読もう",
     {{"512x384 start screen"},
      "「つれづれ草」を: a phrase wider than the line, broken before its particle"}},
    {"「まくらのそうし」の春",
     {{"512x384 start screen"},
      "「まくらのそうし」の: a phrase wider than the line, broken between the words of the name"}},
    {"「何が　どんなだ」の　文",
     {{"512x384 start screen"},
      "文 can't be a line alone, and どんなだ」の　文 is wider than the line: broken before の"}},
    {"「注文の多い料理店」の表現の工夫",
     {{"512x384 start screen", "568x320 start screen", "640x360 start screen"},
      "「注文の多い料理店」の: a phrase wider than the line, broken before its particle, or between "
      "the words of the name where that alone is wider"}},
    {"おたまじゃくしと　かえる",
     {{"512x384 start screen"},
      "おたまじゃくしと: a phrase wider than the line, broken before its particle"}},
    {"はやくちことばを　たのしもう",
     {{"512x384 start screen"},
      "はやくちことばを: a phrase wider than the line, broken before its particle"}},
    {"インターネットと個人情報",
     {{"512x384 start screen"},
      "インターネットと: a phrase wider than the line, broken before its particle"}},
    {"コンピューターのローマ字入力",
     {{"512x384 start screen"},
      "コンピューターの: a phrase wider than the line, broken before its particle"}},
    {"スーパーマーケットの売り場",
     {{"512x384 start screen", "640x360 start screen"},
      "スーパーマーケットの: a phrase wider than the line, broken before its particle; at 512x384 the word "
      "itself is wider, and breaks inside"}},
    {"ノンフィクションを読もう",
     {{"512x384 start screen"}, "ノンフィクションを: a word wider than the line, which breaks inside"}},
    {"ハザードマップを読もう",
     {{"512x384 start screen"},
      "ハザードマップを: a phrase wider than the line, broken before its particle"}},
    {"人口ピラミッドを読もう",
     {{"512x384 start screen"},
      "人口ピラミッドを: a phrase wider than the line, broken before its particle"}},
    {"二等へん三角形と正三角形",
     {{"512x384 start screen"},
      "二等へん三角形と: a phrase wider than the line, broken before its particle"}},
    {"広さの表し方と平方センチメートル",
     {{"512x384 start screen"}, "平方センチメートル: a word wider than the line, broken between its parts"}},
    {"かぞくを　しょうかいしよう",
     {{"512x384 start screen"}, "しょうかいしよう: a word wider than the line, broken before its する"}},
    {"県のよさをしょうかいしよう",
     {{"512x384 start screen"}, "しょうかいしよう: a word wider than the line, broken before its する"}},
    {"２けた÷１けたの筆算",
     {{"512x384 start screen"}, "２けた÷１けたの: a phrase wider than the line, broken after its sign"}},
    {"３けた×１けたの筆算",
     {{"512x384 start screen"}, "３けた×１けたの: a phrase wider than the line, broken after its sign"}},
    {"３けた×２けたの筆算",
     {{"512x384 start screen"}, "３けた×２けたの: a phrase wider than the line, broken after its sign"}},
    {"３けた÷１けたの筆算",
     {{"512x384 start screen"}, "３けた÷１けたの: a phrase wider than the line, broken after its sign"}},
    {"３けた÷２けたの筆算",
     {{"512x384 start screen"}, "３けた÷２けたの: a phrase wider than the line, broken after its sign"}},
};

class LessonTitles : public ChildAtHomeInShape {
protected:
    /// The area that a title is laid out in on the screen as it stands.
    Box titleArea(const QString& title)
    {
        Text* found = nullptr;
        std::vector<Node*> nodes{&device->engine().stage.sceneLayer()};
        while (!nodes.empty() && found == nullptr) {
            Node* node = nodes.back();
            nodes.pop_back();
            if (auto* text = dynamic_cast<Text*>(node); text && text->text() == title)
                found = text;
            for (Node* child : node->childNodes())
                nodes.push_back(child);
        }
        if (found == nullptr) {
            ADD_FAILURE() << "no title " << qPrintable(title) << " on " << qPrintable(device->scene());
            return {};
        }
        // A title's text takes the middle of its area's height.
        const Box box = found->box();
        return box.scaled(1, 1 / 0.92);
    }

    /// Lays out each title as on the screen, and says what is wrong with its lines.
    void check(const QString& screen, const Box& area, LineLimit limit,
               const std::vector<TestMaster>& lessons)
    {
        Node& scratch = device->engine().stage.sceneLayer().add<Node>();
        for (const TestMaster& lesson : lessons) {
            addLessonTitle(scratch, area, lesson.title, limit, {});
            auto& text = dynamic_cast<Text&>(*scratch.childNodes().back());
            const std::vector<TextLine> lines = text.lines();
            const double size = text.shownSize();
            const double room = text.box().w;
            const std::set<qsizetype> phrases = phraseStarts(lesson.title);
            const std::set<qsizetype> words = phraseStarts(lesson.title, true);
            const QString where = lesson.title + " on the " + screen;
            const auto entry = cantKeepPhrases.find(lesson.title);
            const QString listed = entry != cantKeepPhrases.end() && entry->second.screens.contains(screen)
                                       ? entry->second.why
                                       : QString();
            for (const TextLine& line : lines)
                EXPECT_LE(line.width, room + 0.5) << qPrintable(where + ": " + line.text);
            // Where its phrases can't be kept whole, its words are, where they can.
            const bool phrasesKept = lines.size() == 1 || fits(lesson.title, phrases, size, room);
            const std::set<qsizetype>& kept = phrasesKept ? phrases : words;
            if (phrasesKept || fits(lesson.title, words, size, room)) {
                for (const qsizetype start : lineStarts(lesson.title, lines))
                    EXPECT_TRUE(kept.contains(start)) << qPrintable(where + " breaks inside a phrase at " +
                                                                    lesson.title.first(start) + "|");
            }
            if (phrasesKept) {
                EXPECT_TRUE(listed.isEmpty()) << qPrintable(where + " keeps its phrases, but is listed");
            } else {
                EXPECT_FALSE(listed.isEmpty()) << qPrintable(where + " can't keep its phrases whole");
            }
            text.remove();
        }
        scratch.remove();
    }
};

TEST_P(LessonTitles, BreakBetweenTheirPhrasesOnBothScreens)
{
    const ScreenShape& shape = GetParam();
    {
        const std::vector<TestMaster>& shown = records().mDB.testMaster;
        const auto withMovie =
            std::ranges::find_if(shown, [](const TestMaster& l) { return !l.movieUrl.isEmpty(); });
        const auto withoutMovie =
            std::ranges::find_if(shown, [](const TestMaster& l) { return l.movieUrl.isEmpty(); });
        ASSERT_NE(withMovie, shown.end());
        ASSERT_NE(withoutMovie, shown.end());
        visit(route::start{*withMovie});
        const Box startWithMovie = titleArea(withMovie->title);
        visit(route::start{*withoutMovie});
        const Box startWithoutMovie = titleArea(withoutMovie->title);
        visit(route::sub_detail{withoutMovie->kyokaId});
        const Box row = titleArea(withoutMovie->title);

        for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn) {
            std::vector<TestMaster> movies;
            std::vector<TestMaster> others;
            for (const TestMaster& lesson : builtIn::lessons(gakunenn))
                (lesson.movieUrl.isEmpty() ? others : movies).push_back(lesson);
            check(QString(shape.name) + " start screen", startWithMovie, LineLimit::textArea, movies);
            check(QString(shape.name) + " start screen", startWithoutMovie, LineLimit::textArea, others);
            check(QString(shape.name) + " lesson list", row, LineLimit::fifteenCharacters,
                  builtIn::lessons(gakunenn));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LessonTitles, everyScreenShape());

} // namespace
} // namespace torvela
