/*
 * Builds children with a past through the app's own rules, and looks at its SQLite files from
 * outside, as whole tables or bytes. userFiles gives the names on which the row dump, the search
 * for stray files and the foreign backup all work, so they agree on what belongs to the app.
 * staleCaches reads the files through a Connection of its own and sets the rows against the
 * records that the Database holds in memory.
 */
#include "faults/faultFixture.h"

#include "dbUtil/userTables.h"
#include "rules/lessons.h"
#include "rules/petLife.h"
#include "rules/prizeCheck.h"
#include "rules/startUp.h"

namespace torvela {
namespace {

template <class List>
void compare(const List& cached, Connection& file, int suffix, QStringList& stale)
{
    using Record = typename List::value_type;
    const auto same = [](const Record& one, const Record& other) {
        return std::ranges::all_of(Schema<Record>::columns,
                                   [&](const auto& column) { return column.get(one) == column.get(other); });
    };
    const std::vector<Record> stored = Table<Record>(file, suffix).selectAllRecord();
    // Order doesn't count, but the number of equal records does: a missing, extra or doubled row
    // makes the table stale.
    if (!std::ranges::is_permutation(cached, stored, same))
        stale.append(Schema<Record>::name);
}

} // namespace

QStringList staleCaches(const Database& db)
{
    QStringList stale;
    Connection file;
    file.open(db.documents().filePath(allCustomFileName));
    // This cache is one record and not a list, so it is wrapped in an array of one; the table must
    // then hold exactly one row.
    compare(std::array{db.cDB2.allUserBackUp}, file, 0, stale);

    const int slot = db.user().id;
    file.open(db.documents().filePath(gradeFileName(db.selection().gakunenn)));
    compare(db.cDB.userBasic, file, 0, stale);
    compare(db.cDB.userLocalNotification, file, 0, stale);
    compare(db.cDB.userIndex, file, 0, stale);
    compare(db.cDB.userTest, file, slot, stale);
    compare(db.cDB.userDrill, file, slot, stale);
    compare(db.cDB.userPrize, file, slot, stale);
    compare(db.cDB.userCalender, file, slot, stale);
    compare(db.cDB.userMovie, file, slot, stale);
    return stale;
}

void FaultFixture::raiseChild(int gakunenn, int slot, int charaId, int lessons)
{
    constexpr int lessonsADay = 7;
    Database& app = records();
    saveGrade(app, gakunenn);
    app.enterGrade(gakunenn);
    app.chooseUser(slot);
    // Lasts to the end of the function, the early return included, so the child lands as one
    // event.
    const Transaction whole = app.transaction();
    app.user() = {
        .id = slot, .userName = QString("こども%1").arg(slot), .charaId = charaId, .charaName = "たま"};
    app.save(app.user());
    app.recountActiveUsers();

    std::vector<TestMaster> course = app.mDB.testMaster;
    std::ranges::sort(course, {}, &TestMaster::titleNo);
    QDate day;
    for (int done = 0; done < lessons; ++done) {
        // The last seven lessons fall on yesterday and each seven before them a day earlier. With
        // 14 lessons, number 0 gives -1 - 13 / 7 = -2 days and number 7 gives -1 - 6 / 7 = -1.
        day = device->engine().clock.today().addDays(-1 - (lessons - 1 - done) / lessonsADay);
        answerLesson(app, course.at(done), course.at(done).right, 60'000, day);
    }
    // No lesson has set `day`, which is still a null date, so the child is left with its egg.
    if (lessons == 0)
        return;
    PetVisit visit(app);
    visit.hatch();
    for (int piece = 0; piece < lessons; ++piece)
        visit.feed(day);
    checkPrizes(app, Moment::feeding, day);
}

QStringList FaultFixture::userFiles()
{
    QStringList names{allCustomFileName};
    for (int gakunenn = 1; gakunenn <= gradeCount; ++gakunenn)
        names.append(gradeFileName(gakunenn));
    return names;
}

QStringList FaultFixture::tablesIn(const QString& file) const
{
    return sql(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
        .split(';', Qt::SkipEmptyParts);
}

QStringList FaultFixture::allRows() const
{
    QStringList rows;
    for (const QString& file : userFiles() + QStringList{masterFileName}) {
        EXPECT_EQ(sql(file, "PRAGMA integrity_check"), "ok") << file.toStdString();
        QString statements;
        for (const QString& table : tablesIn(file))
            if (table != "allUserBackUp" && table != "updateConfMaster")
                statements += QString("SELECT '%1', * FROM %1;").arg(table);
        rows.append(sql(file, statements));
    }
    return rows;
}

QStringList FaultFixture::strayFiles() const
{
    QStringList names = namesIn(documents());
    names.removeIf([](const QString& name) {
        // SQLite leaves a journal that was never finished where it is, until the next write.
        const QString file = name.section("-journal", 0, 0);
        // The journal of one of the app's own files passes as that file; the journal of any other
        // file still counts as stray.
        return userFiles().contains(file) || file == masterFileName || file.endsWith(".lock");
    });
    return names;
}

QByteArray FaultFixture::changedCopy(const QString& file, const QString& statements) const
{
    // Outside the documents folder, so the copy doesn't turn up among the stray files. Each call
    // writes over the last one.
    const QString copy = "../copy.sqlite";
    write(copy, read(file));
    sql(copy, statements);
    return read(copy);
}

std::vector<ArchiveEntry> FaultFixture::otherDevicesFiles() const
{
    std::vector<ArchiveEntry> entries;
    for (const QString& name : userFiles())
        entries.push_back({name.toUtf8(), changedCopy(name, name == allCustomFileName
                                                                ? "CREATE TABLE origin AS SELECT 'elsewhere'"
                                                                : "UPDATE userBasic SET charaId = 4")});
    return entries;
}

} // namespace torvela
