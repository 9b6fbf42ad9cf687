#include "engine/downloadFolder.h"

#include "support/files.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace torvela;

namespace {

constexpr auto download = "temp.mp4";

struct DownloadFolderTest : testing::Test {
    QTemporaryDir home;
    QString folder = home.filePath("temporary");
    QString precious = home.filePath("precious/thesis.txt");
    DownloadFolder downloads{folder};

    DownloadFolderTest() { writeBytes(precious, "a thesis"); }

    void makeFolder(const QString& path) const
    {
        ASSERT_EQ(mkdir(QFile::encodeName(path).constData(), 0700), 0);
    }
};

/// Each way in which the folder may be other than the app's own: nothing is written or read there, and
/// nothing where it leads.
TEST_F(DownloadFolderTest, RefusesAFolderThatIsNotPlainlyItsOwn)
{
    struct Case {
        const char* what;
        std::function<void(const DownloadFolderTest&)> plant;
    };
    const Case cases[] = {
        // As private as the app's own, and still a link, which whoever planted it could swap.
        {"a link to a private folder of the user's",
         [](const DownloadFolderTest& test) {
             test.makeFolder(test.home.filePath("private"));
             QFile::link(test.home.filePath("private"), test.folder);
         }},
        {"a folder open to others",
         [](const DownloadFolderTest& test) {
             test.makeFolder(test.folder);
             chmod(QFile::encodeName(test.folder).constData(), 0755);
         }},
        {"a file", [](const DownloadFolderTest& test) { writeBytes(test.folder, "a file"); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        QDir(home.filePath("private")).removeRecursively();
        each.plant(*this);
        const QStringList before = namesIn(home.filePath("private"));

        EXPECT_EQ(downloads.create(download), nullptr);
        EXPECT_EQ(downloads.open(download), nullptr);
        downloads.empty();
        EXPECT_EQ(namesIn(home.filePath("private")), before);
    }
}

TEST_F(DownloadFolderTest, RefusesAnotherUsersFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a folder to another user";
    makeFolder(folder);
    writeBytes(folder + '/' + download, "theirs");
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);

    EXPECT_EQ(downloads.open(download), nullptr);
    downloads.empty();
    EXPECT_EQ(namesIn(folder), QStringList{download});
    EXPECT_EQ(downloads.create(download), nullptr);
    EXPECT_EQ(bytesOf(folder + '/' + download), "theirs");
}

/// A name planted between the removal of the old download and the making of the new one is not written
/// through: here, again and again, a hard link to a file of the user's.
TEST_F(DownloadFolderTest, WritesOnlyIntoAFileOfItsOwnMaking)
{
    makeFolder(folder);
    const QByteArray planted = QFile::encodeName(folder + '/' + download);
    std::atomic<bool> planting = true;
    std::thread planter([&] {
        while (planting)
            link(QFile::encodeName(precious).constData(), planted.constData());
    });
    for (int attempt = 0; attempt < 3000; ++attempt)
        if (const std::unique_ptr<QFile> file = downloads.create(download))
            file->write("a download");
    planting = false;
    planter.join();
    EXPECT_EQ(bytesOf(precious), "a thesis");
}

/// The reader is given the file itself, and only a file the app made: not what a link leads to, and not a
/// pipe that would hold it.
TEST_F(DownloadFolderTest, OpensForReadingOnlyAPlainFileThere)
{
    {
        const std::unique_ptr<QFile> made = downloads.create(download);
        ASSERT_NE(made, nullptr);
        made->write("a download");
    }
    const std::unique_ptr<QFile> opened = downloads.open(download);
    ASSERT_NE(opened, nullptr);
    QFile::remove(folder + '/' + download);
    EXPECT_EQ(opened->readAll(), "a download") << "the file, whatever stands at its name now";
    EXPECT_EQ(fcntl(opened->handle(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);

    QFile::link(precious, folder + '/' + download);
    EXPECT_EQ(downloads.open(download), nullptr);
    QFile::remove(folder + '/' + download);
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + '/' + download).constData(), 0600), 0);
    EXPECT_EQ(downloads.open(download), nullptr);
}

} // namespace
