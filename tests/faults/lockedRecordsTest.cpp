// Another program holds a file, or the disk can't read it, as a grade or a slot is entered. The app waits a
// while, then tells the adult and stays where it was: nothing is taken for empty, and nothing is written.

#include "control/recordAlerts.h"
#include "faults/faultFixture.h"
#include "support/faultyDisk.h"
#include "support/heldLock.h"

namespace torvela {
namespace {

using namespace testing;

struct Blocked {
    const char* name;
    QString file; ///< held by another program; none where the disk fails to read
    bool atGrade; ///< at the grade's entry, or else at the slot's choice
};

void PrintTo(const Blocked& blocked, std::ostream* out)
{
    *out << blocked.name;
}

class UnreadableRecords : public FaultFixture, public WithParamInterface<Blocked> {
protected:
    void SetUp() override
    {
        launch();
        raiseChild(1, 2, 2, 3);
        raiseChild(1, 1, 1, 4);
        launch(); // at the slots of grade 1
        if (GetParam().atGrade)
            press("com_triangule.png");
    }

    void TearDown() override
    {
        FaultyDisk::install().heal();
        FaultFixture::TearDown();
    }

    QString target() const { return GetParam().atGrade ? "1年" : "こども1"; }

    FaultyDisk& disk = FaultyDisk::install();
};

TEST_P(UnreadableRecords, AreToldAndNeitherEnteredNorWrittenOver)
{
    const QStringList before = allRows();
    const QString scene = device->scene();
    {
        std::optional<HeldLock> lock;
        if (GetParam().file.isEmpty())
            disk.refuse(Refusal::unreadable, documents() + '/');
        else
            lock.emplace(documents() + '/' + GetParam().file);
        device->tap(target());
        settle();
        ASSERT_NE(device->alert(), nullptr);
        EXPECT_EQ(device->alert()->message, unreadRecordsAlert().message);
        press("OK");
        EXPECT_EQ(device->scene(), scene);
        disk.heal();
    }
    EXPECT_EQ(allRows(), before);

    press(target());
    if (GetParam().atGrade) {
        EXPECT_TRUE(shows("こども1") && shows("こども2"));
        press("こども1");
    }
    EXPECT_EQ(records().user().studyCount, 4);
    EXPECT_EQ(records().cDB.userTest.size(), 4U);
    EXPECT_EQ(sql(allCustomFileName, "SELECT activeUser FROM allUserBackUp"), "2");
}

std::string nameOf(const TestParamInfo<Blocked>& blocked)
{
    return blocked.param.name;
}

INSTANTIATE_TEST_SUITE_P(At, UnreadableRecords,
                         Values(Blocked{"lockedGrade", gradeFileName(1), true},
                                Blocked{"lockedMasters", masterFileName, true},
                                Blocked{"lockedSlot", gradeFileName(1), false},
                                Blocked{"failedRead", {}, false}),
                         nameOf);

} // namespace
} // namespace torvela
