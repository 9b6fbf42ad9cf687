// Reads what a grade studies: its lessons, its drills and its topic movies.
#pragma once

#include "content/kanji.h"
#include "dbUtil/masterRecords.h"

#include <set>

namespace torvela::content {

struct NamedDrill {
    DrillMaster record;
    /// The same for every pet, so without a `charaId`.
    RewardMaster name;
};

class CourseReader {
public:
    CourseReader(const std::vector<KyokaMaster>& subjects, const KanjiDictionary& kanji);

    /// In the order of their ids: by subject, then by number.
    std::vector<TestMaster> lessons(const Table& table, int grade) const;
    std::vector<NamedDrill> drills(const Table& table, int grade) const;
    std::vector<MovieMaster> movies(const Table& table, int grade);

private:
    TestMaster lesson(const Row& row, int titleNo, int grade) const;

    QStringList m_subjects;
    const KanjiDictionary& m_kanji;
    std::set<QString> m_listedVideos;
};

} // namespace torvela::content
