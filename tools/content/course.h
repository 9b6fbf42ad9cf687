// Reads what a grade studies: its lessons, its drills and its topic movies.
#pragma once

#include "content/drills.h"
#include "content/kanji.h"
#include "dbUtil/builtInData.h"
#include "dbUtil/masterRecords.h"

#include <set>

namespace torvela::content {

struct NamedDrill {
    DrillMaster record;
    /// The same for every pet, so without a `charaId`.
    RewardMaster name;
    /// The number of lessons answered at which it opens.
    int threshold = 0;
};

/// For each drill, the number of lessons that a child who takes them in the order of the course has answered
/// when the lesson that the drill follows is done. A subject's stages open one after another, so each must
/// follow a later lesson than the stage before it: otherwise that stage would open before its lessons are
/// taught.
std::vector<int> drillThresholds(const std::vector<Drill>& drills, const std::vector<TestMaster>& lessons);

/// A title as a teacher marks its phrases for young readers: `/` between two phrases, and `+` between a
/// word and its particle inside a phrase that may be wider than a line ("おたまじゃくし+と/かえる").
/// Neither is shown; a wide space stays in the title, and parts its phrases too. Refuses a mark at an end,
/// beside another or beside a space.
builtIn::TitlePhrases readPhrases(const Row& row, int cell);

class CourseReader {
public:
    CourseReader(const std::vector<KyokaMaster>& subjects, const KanjiDictionary& kanji);

    /// In the order of their ids: by subject, then by number.
    std::vector<TestMaster> lessons(const Table& table, int grade) const;
    /// Each lesson's phrases, in the order of the rows.
    static std::vector<builtIn::TitlePhrases> phrases(const Table& table);
    std::vector<NamedDrill> drills(const Table& table, const std::vector<TestMaster>& lessons,
                                   int grade) const;
    std::vector<MovieMaster> movies(const Table& table, int grade);

private:
    TestMaster lesson(const Row& row, int titleNo, int grade) const;

    QStringList m_subjects;
    const KanjiDictionary& m_kanji;
    std::set<QString> m_listedVideos;
};

} // namespace torvela::content
