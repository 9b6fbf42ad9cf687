/*
 * Gathers the names of pictures and sounds that the app can ask for and checks that the files are
 * there in matching sizes. Literals are picked out of the source tree by a regular expression, and
 * the sheets come from the animation records. A literal with placeholders is looked up in a table
 * of patterns filled from the built-in data. The two sides check each other: a pattern in the code
 * that the table lacks fails the test, and so does one in the table that the code doesn't spell.
 */
#include "datas/ssdatas.h"
#include "dbUtil/builtInData.h"
#include "support/files.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <set>

using namespace torvela;

namespace {

using Names = std::set<QString>;
/// For each name with placeholders, all that the app can make of it.
using Patterns = std::map<QString, Names>;

/// Every text of the app's code that names a picture or a sound. A "…Btn" stands for a button's two looks.
Names namesInTheCode()
{
    // A literal right after "+ " is passed over, since it is only the tail of a longer name. A
    // leading "images/" is matched but stays out of the capture, so names here are relative to
    // that folder.
    static const QRegularExpression literal(R"re((?<!\+ )"(?:images/)?([\w/%-]+(?:\.png|\.mp3|Btn))")re");
    Names names;
    for (QDirIterator files(TORVELA_SOURCE_DIR "/src", QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        for (const QRegularExpressionMatch& match : literal.globalMatch(bytesOf(files.next())))
            if (const QString name = match.captured(1); name.endsWith("Btn"))
                names.insert({name + ".png", name + "Over.png"});
            else
                names.insert(name);
    return names;
}

// Each arg() replaces the lowest placeholder left, wherever it occurs, so the numbers must come in
// placeholder order. With 1, 2, 3, 4 the pattern "drill/%1/%1_%2_%3_%4.png" becomes
// "drill/1/1_2_3_4.png".
void fill(Patterns& patterns, const QString& pattern, std::initializer_list<int> numbers)
{
    QString name = pattern;
    for (const int number : numbers)
        name = name.arg(number);
    patterns[pattern].insert(name);
}

void fillForPet(Patterns& patterns, int pet)
{
    for (const char* pattern : {"anime_%1_egg.png", "charaChoice_%1_1.png", "charaChoice_%1_2.png"})
        fill(patterns, pattern, {pet});
    for (int stage = 1; stage <= 4; ++stage)
        fill(patterns, "subChoice_%1_%2.png", {pet, stage});
    // Number 0 is added by hand because the other backgrounds are numbered after the room prizes
    // found below. Prizes that several grades share fall together in the set.
    fill(patterns, "top_BG_%1_%2.png", {pet, 0});
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        for (const RewardConMaster& prize : builtIn::prizeConditions(gakunenn))
            if (prize.prizeId == PrizeKind::room)
                fill(patterns, "top_BG_%1_%2.png", {pet, prize.no});
            else if (prize.prizeId == PrizeKind::secret)
                fill(patterns, "secret/prize_secret_%1_%2.png", {pet, prize.no});
}

void fillForGrade(Patterns& patterns, int gakunenn)
{
    // Questions count from 1 to the length of the drill's detail, so a drill without detail asks
    // for no picture.
    for (const DrillMaster& drill : builtIn::drills(gakunenn))
        for (int question = 1; question <= std::ssize(drill.detail); ++question)
            fill(patterns, "drill/%1/%1_%2_%3_%4.png", {gakunenn, drill.kyokaId, drill.stage, question});
    fill(patterns, "backup_icon%1.png", {gakunenn});
    constexpr int shownByTwoOtherSubjects = 5;
    for (const MovieMaster& movie : builtIn::movies(gakunenn))
        if (movie.kyokaId != shownByTwoOtherSubjects)
            fill(patterns, "com_kyoka_%1_2.png", {movie.kyokaId});
}

// The keys must be spelled just as the literals in the code are, without "images/", because the
// test looks them up by the captured text.
Patterns filledPatterns()
{
    Patterns patterns;
    for (const CharaMaster& pet : builtIn::pets())
        fillForPet(patterns, pet.id);
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        fillForGrade(patterns, gakunenn);
    for (const KyokaMaster& subject : builtIn::subjects())
        for (const char* pattern :
             {"com_kyoka_%1_1.png", "com_kyoka_%1_2.png", "start_%1.png", "study_%1.png"})
            fill(patterns, pattern, {subject.id});
    for (int button = 1; button <= maxButtons; ++button)
        for (const char* pattern : {"test_choices%1.png", "drill/%1.png"})
            fill(patterns, pattern, {button});
    for (const int outcome : {1, 2}) {
        for (const char* pattern : {"result_%1.png", "result_BG_%1.png"})
            fill(patterns, pattern, {outcome});
        for (const int variant : {1, 2})
            fill(patterns, "result_%1_%2.png", {outcome, variant});
    }
    for (int day = 1; day <= 31; ++day)
        fill(patterns, "top_calendar_%1.png", {day});
    return patterns;
}

Names sheetsOfTheAnimations()
{
    const Ssdatas catalogue(TORVELA_ASSETS_DIR, "");
    std::vector records{&catalogue.clouds(), &catalogue.spinner()};
    for (int pet = 1; pet <= petCount; ++pet)
        for (int number = 1; number <= 5; ++number)
            records.insert(records.end(),
                           {&catalogue.motion(pet, Motion(number)), &catalogue.skill(pet, number)});
    Names sheets;
    for (const AnimationRecord* record : records) {
        EXPECT_FALSE(record->anime.ssa.empty()) << record->name.toStdString();
        // Motions that share a sheet add its name once.
        sheets.insert(record->image.begin(), record->image.end());
    }
    return sheets;
}

void expectBaked(const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    if (name.endsWith(".mp3")) {
        // QFileInfo gives size 0 for a file that doesn't exist, so this one check covers both an
        // absent and an empty sound.
        EXPECT_GT(QFileInfo(TORVELA_ASSETS_DIR "/sound/" + name).size(), 0);
        return;
    }
    const auto sizeAt = [&name](const char* density) {
        return QImageReader(TORVELA_ASSETS_DIR "/images/" + name.chopped(4) + density + ".png").size();
    };
    // Without a base size the two comparisons mean nothing, so the check ends here. It leaves only
    // this function, and the next name is still examined.
    ASSERT_FALSE(sizeAt("").isEmpty());
    EXPECT_EQ(sizeAt("@2x"), 2 * sizeAt(""));
    EXPECT_EQ(sizeAt("@3x"), 3 * sizeAt(""));
}

TEST(Assets, AllThatTheAppCanAskForAreBakedAtThreeDensities)
{
    Names wanted = sheetsOfTheAnimations();
    Patterns patterns = filledPatterns();
    // extract() takes the pattern out of the table as it is found, so what is left after the loop
    // is what no literal named. An empty handle means that the table has no such pattern.
    for (const QString& name : namesInTheCode())
        if (!name.contains('%'))
            wanted.insert(name);
        else if (auto filled = patterns.extract(name))
            wanted.merge(filled.mapped());
        else
            ADD_FAILURE() << "say in filledPatterns() what the app makes of " << name.toStdString();
    EXPECT_THAT(patterns, testing::IsEmpty()) << "these were not found in the code";
    std::ranges::for_each(wanted, expectBaked);
}

} // namespace
