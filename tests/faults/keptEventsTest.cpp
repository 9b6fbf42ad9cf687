// One file's events when the disk refuses them: each is kept whole, in order, and lands whole once it can.

#include "support/databaseFixture.h"
#include "support/faultyDisk.h"
#include "support/heldLock.h"

#include <QDir>
#include <QElapsedTimer>

namespace torvela {
namespace {

using namespace testing;

class ConnectionTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        QDir().mkpath(documents());
        sql(file, "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
        ASSERT_EQ(connection.open(path(file)), FileState::sound);
        connection.onWriteFault([this](WriteFault fault) { faults.push_back(fault); });
    }

    void TearDown() override { disk.heal(); }

    /// One event of one note; a long body takes room that a short one doesn't.
    void note(int id, int length = 10)
    {
        const Transaction event(connection);
        connection.change("insert", "INSERT INTO notes VALUES (?, ?)", {qint64(id), QString(length, 'x')});
    }

    QString stored() const { return sql(file, "SELECT coalesce(group_concat(id, ','), '') FROM notes"); }
    qint64 fileSize() const { return QFileInfo(path(file)).size(); }

    const QString file = "notes.sqlite";
    FaultyDisk& disk = FaultyDisk::install();
    Connection connection;
    std::vector<WriteFault> faults;
};

TEST_F(ConnectionTest, EveryWriteFailureIsKeptAndToldWhateverItsCode)
{
    const std::vector<std::pair<Refusal, WriteFault>> cases = {
        {Refusal::full, WriteFault::noRoom},
        {Refusal::noInodes, WriteFault::noRoom},
        {Refusal::readOnly, WriteFault::readOnly},
        {Refusal::ioError, WriteFault::diskError},
        {Refusal::failingMedium, WriteFault::diskError},
    };
    int id = 0;
    for (const auto& [refusal, fault] : cases) {
        SCOPED_TRACE(int(refusal));
        faults.clear();
        disk.refuse(refusal, documents() + '/');
        note(++id);
        EXPECT_THAT(faults, ElementsAre(fault));
        EXPECT_TRUE(connection.hasKeptEvents());
        disk.heal();
        EXPECT_EQ(connection.writeKept(), Replay::written);
    }
    EXPECT_EQ(stored(), "1,2,3,4,5");

    // A statement that can never succeed is a fault of the program: told to nobody, and not kept.
    faults.clear();
    note(1);
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_FALSE(connection.hasKeptEvents());
}

TEST_F(ConnectionTest, ALaterEventThatFitsWaitsBehindTheKeptOne)
{
    disk.refuse(Refusal::full, documents() + '/');
    disk.leaveRoomUpTo(fileSize() + 4096); // room for a short note, not for a long one
    note(1, 40'000);
    note(2);
    EXPECT_EQ(faults.size(), 2U);
    disk.heal();
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(connection.writeKept(), Replay::written);
    EXPECT_EQ(stored(), "1,2");
}

TEST_F(ConnectionTest, AStatementAfterOneThatFailedNeverLandsAlone)
{
    note(1);
    {
        // A failure after which SQLite has ended the transaction itself, as it may on a failing disk.
        const Transaction event(connection);
        connection.change("insert", "INSERT OR ROLLBACK INTO notes VALUES (1, 'again')");
        connection.change("insert", "INSERT INTO notes VALUES (2, 'alone')");
    }
    EXPECT_EQ(stored(), "1");
}

TEST_F(ConnectionTest, WhatFitsOfTheKeptEventsLandsEachWhole)
{
    disk.refuse(Refusal::full, documents() + '/');
    const qint64 before = fileSize();
    for (int id = 1; id <= 3; ++id) {
        const Transaction event(connection);
        connection.change("insert", "INSERT INTO notes VALUES (?, ?)", {qint64(id), QString(20'000, 'x')});
        connection.change("insert", "INSERT INTO notes VALUES (?, 'its pair')", {qint64(id + 10)});
    }
    disk.leaveRoomUpTo(before + 55'000); // room for two of the three
    EXPECT_EQ(connection.writeKept(), Replay::refused);
    disk.heal();
    EXPECT_EQ(stored(), "1,2,11,12");
    EXPECT_EQ(connection.writeKept(), Replay::written);
    EXPECT_EQ(stored(), "1,2,3,11,12,13");
}

TEST_F(ConnectionTest, AnEventEndedByAnExceptionIsDroppedWholeWhereverItEnds)
{
    const auto throwing = [this](int id) {
        const Transaction event(connection);
        connection.change("insert", "INSERT INTO notes VALUES (?, 'part')", {qint64(id)});
        throw std::runtime_error("interrupted");
    };
    disk.refuse(Refusal::full, documents() + '/');
    note(1);
    EXPECT_THROW(throwing(2), std::runtime_error); // while the first is held back
    {
        const Transaction outer(connection);
        connection.change("insert", "INSERT INTO notes VALUES (3, 'outer')");
        try {
            throwing(4);
        } catch (const std::runtime_error&) {
        }
    }
    disk.heal();
    EXPECT_THROW(throwing(5), std::runtime_error); // on a disk that takes it
    connection.writeKept();
    EXPECT_EQ(stored(), "1");
}

TEST_F(ConnectionTest, AReadThatALockHoldsUpFailsOnceAndIsNeverEmpty)
{
    note(1);
    HeldLock lock(path(file));
    int waits = 0;
    connection.onLockWait([&waits](bool waiting) { waits += waiting ? 1 : 0; });
    QElapsedTimer timer;
    timer.start();
    {
        const Reading reading(connection);
        connection.query("SELECT * FROM notes");
        connection.query("SELECT * FROM notes");
        EXPECT_TRUE(reading.failed());
    }
    EXPECT_EQ(waits, 1) << "the second read of the same reading does not wait again";
    EXPECT_LT(timer.elapsed(), 2 * Connection::lockWaitMs);

    lock.release();
    const Reading reading(connection);
    EXPECT_EQ(connection.query("SELECT id FROM notes"), std::vector<SqlRow>{{qint64(1)}});
    EXPECT_FALSE(reading.failed());
}

} // namespace
} // namespace torvela
