// Another program's lock on a database file, held for as long as this lives.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace torvela {

class HeldLock {
public:
    /// An exclusive lock keeps out readers as well as writers.
    explicit HeldLock(const QString& path)
    {
        // The system's own file layer, past any faults that a test injects.
        EXPECT_EQ(sqlite3_open_v2(qPrintable(path), &m_handle, SQLITE_OPEN_READWRITE, "unix"), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_handle);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void release()
    {
        if (!m_handle)
            return;
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_handle);
        m_handle = nullptr;
    }

private:
    sqlite3* m_handle = nullptr;
};

} // namespace torvela
