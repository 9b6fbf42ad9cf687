// A Database on real files in a folder of its own, and a way to those files that passes by our own layer.
#pragma once

#include "dbUtil/database.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace torvela {

class DatabaseFixture : public testing::Test {
protected:
    /// As at a launch: nothing is kept but the files.
    void open(const QString& appVersion = "1.0.4", bool debugMode = false)
    {
        db.reset();
        selection = {};
        const Config::Server server{"https://localhost:1", "the-login", "the-password"};
        db = std::make_unique<Database>(
            DatabaseSetup{documents(), server, appVersion, {debugMode}, "master.zip"}, selection);
    }

    QString documents() const { return m_folder.filePath("documents"); }
    QString path(const QString& name) const { return documents() + '/' + name; }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    void write(const QString& name, const QByteArray& bytes = "x") const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Runs statements on a file, and gives their rows as "a|b;c|d".
    QString sql(const QString& name, const QString& statements) const
    {
        const auto collect = [](void* rows, int count, char** values, char**) {
            QStringList row;
            for (int i = 0; i < count; ++i)
                row << (values[i] ? values[i] : "NULL");
            static_cast<QStringList*>(rows)->append(row.join('|'));
            return 0;
        };
        // The system's own file layer, past any fault that a test injects into the app's.
        sqlite3* handle = nullptr;
        sqlite3_open_v2(qPrintable(path(name)), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
        QStringList rows;
        EXPECT_EQ(sqlite3_exec(handle, qUtf8Printable(statements), collect, &rows, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle);
        sqlite3_close(handle);
        return rows.join(';');
    }

private:
    QTemporaryDir m_folder;

protected:
    Selection selection;
    std::unique_ptr<Database> db;
};

} // namespace torvela
