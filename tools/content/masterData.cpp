/*
 * Reads the whole content folder into one `MasterData`, checking texts against the kanji
 * dictionary on the way. Names and courses come first, then the checks that need finished courses
 * and drills, and last the words and prize names of each pet. `checkDrills` and the other
 * expectations add nothing to the result: they are there to refuse bad content.
 */
#include "content/masterData.h"

#include "content/course.h"
#include "content/drillCheck.h"
#include "content/pets.h"
#include "content/plan.h"
#include "content/prizes.h"
#include "content/wording.h"

namespace torvela::content {
namespace {

template <typename Record>
std::vector<Record> numberedNames(const Section& section, int count)
{
    std::vector<Record> records;
    for (const Row& row : section.expectRows(count)) {
        row.expectCells(1);
        // The size is read before the record is added, so the ids run 1, 2, 3 in the order of the
        // rows.
        records.push_back({int(records.size()) + 1, row.text(0)});
    }
    return records;
}

} // namespace

MasterData readMasterData(const QString& folder, const KanjiDictionary& kanji)
{
    const auto numbered = [&](const QString& kind, int number) {
        return folder + '/' + kind + '/' + QString::number(number) + ".txt";
    };
    const Table names = readTable(folder + "/names.txt");
    const Table movies = readTable(folder + "/movies.txt");
    const Table thresholds = readTable(folder + "/prizes.txt");
    const std::vector<Title> titles = readTitles(readTable(folder + "/titles.txt"), kanji);

    MasterData data;
    data.pets = numberedNames<CharaMaster>(names.section("pets"), petCount);
    data.subjects = numberedNames<KyokaMaster>(names.section("subjects"), subjectCount);

    CourseReader reader(data.subjects, kanji);
    // Gathered over all grades, because each name is repeated for every pet at the end.
    std::vector<RewardMaster> drillNames;
    for (int grade = 1; grade <= gradeCount; ++grade) {
        Course& course = data.courses.at(grade - 1);
        course.grade = grade;
        const Table lessons = readTable(numbered("lessons", grade));
        // The course is filled in this order because later steps use it: the drills are read
        // against its lessons, and the prize conditions take the course with both in place.
        course.lessons = reader.lessons(lessons, grade);
        course.titlePhrases = CourseReader::phrases(lessons);
        course.movies = reader.movies(movies, grade);
        // Belongs to one grade and keeps the order of `course.drills`, one threshold for each
        // drill.
        std::vector<int> drillThresholds;
        for (const NamedDrill& drill :
             reader.drills(readTable(numbered("drills", grade)), course.lessons, grade)) {
            course.drills.push_back(drill.record);
            drillNames.push_back(drill.name);
            drillThresholds.push_back(drill.threshold);
        }
        course.prizeConditions = prizeConditions(thresholds, titles, course, drillThresholds);
    }
    // Goes through the same drill files as the loop above, this time with their questions. These
    // drills serve the checks alone and are not stored in `data`.
    const std::vector<Drill> drills = readDrills(folder + "/drills");
    checkDrills(drills, kanji);
    // Concerns grade 1 only: its course, its lesson file and its section of the movies.
    expectKanaBeforeKanji(data.courses.front(), readTable(numbered("lessons", 1)), drills,
                          movies.section("grade 1"), kanji);
    for (const Course& course : data.courses)
        expectKanjiAfterTheirLesson(course, drills, kanji);

    for (const CharaMaster& pet : data.pets) {
        const Table table = readTable(numbered("pets", pet.id));
        appendWords(data.words, table, pet.id, kanji);
        appendPrizeNames(data.prizeNames, table, pet.id, kanji);
        // The number starts again from 1 for each pet, and `names` holds one name per pet, at the
        // pet's id less one.
        for (int no = 1; const Title& title : titles)
            data.prizeNames.push_back(titlePrizes.name(pet.id, no++, title.names[pet.id - 1]));
        // Taken by value, so that setting the pet's id leaves the shared list as it was for the
        // next pet.
        for (RewardMaster name : drillNames) {
            name.charaId = pet.id;
            data.prizeNames.push_back(name);
        }
    }
    return data;
}

} // namespace torvela::content
