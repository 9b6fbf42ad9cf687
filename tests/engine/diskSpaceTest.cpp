// A full disk on a small file system of its own, filled with bytes or with files.

#include "engine/diskSpace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/mount.h>

namespace torvela {
namespace {

class SmallDisk : public testing::Test {
protected:
    void mountWith(const char* options)
    {
        if (::mount("tmpfs", qPrintable(m_folder.path()), "tmpfs", 0, options) != 0)
            GTEST_SKIP() << "this machine lets no test mount a file system";
        m_mounted = true;
    }

    // Unmounts before m_folder is destroyed, because a directory cannot be removed while a file
    // system is mounted on it.
    void TearDown() override
    {
        if (m_mounted)
            ::umount(qPrintable(m_folder.path()));
    }

    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

TEST_F(SmallDisk, IsOutOfRoomWhenItsBytesOrItsFileEntriesAreGone)
{
    mountWith("size=4m,nr_inodes=64");
    EXPECT_FALSE(isOutOfRoom(folder()));

    QFile filler(folder() + "/filler");
    // Without a buffer, a full disk shows at the very write that fails; a buffered write could
    // still report success.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    EXPECT_TRUE(isOutOfRoom(folder()));
    filler.remove();
    EXPECT_FALSE(isOutOfRoom(folder()));

    // The QFile is a temporary that closes at the end of each test of the condition, so the empty
    // files use up entries of the file system without using up the process's file descriptors.
    for (int number = 0; QFile(folder() + '/' + QString::number(number)).open(QIODevice::WriteOnly);
         ++number) {
    }
    EXPECT_TRUE(isOutOfRoom(folder()));
}

} // namespace
} // namespace torvela
