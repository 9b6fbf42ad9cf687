/*
 * Packs files with `Zip` and unpacks archives under `rules`, both through calls that report to a
 * callback, which `resultOf` turns into a plain result. Good archives must come back whole and in
 * order; bad ones must leave nothing behind.
 */
#include "engine/zip.h"

#include "support/files.h"
#include "support/printers.h"
#include "support/waiting.h"

#include <QProcess>
#include <gmock/gmock.h>

using namespace torvela;
using namespace testing;
using Outcome = Extraction::Outcome;

namespace {

struct ZipTest : Test {
    Zip archiver;
    QTemporaryDir folder;
    QString archive = folder.filePath("archive.zip");
    QString staging = folder.filePath("staging");
    // At most two files of at most 1000 bytes each, and none called "unwanted". The size counts
    // for each file: 1000 and 1 bytes together are taken below.
    ArchiveRules rules{2, 1000, [](const QStringList& names) { return !names.contains("unwanted"); }};

    bool compress(const QStringList& names)
    {
        return resultOf<bool>(
            [&](auto& owner, auto done) { archiver.compress(owner, folder.path(), names, archive, done); });
    }

    Extraction extract()
    {
        return resultOf<Extraction>(
            [&](auto& owner, auto done) { archiver.extract(owner, archive, staging, rules, done); });
    }
};

TEST_F(ZipTest, FilesComeBackInOrderFromAnOrdinaryArchive)
{
    writeBytes(folder.filePath("b"), QByteArray(1000, 'b'));
    writeBytes(folder.filePath("a"), "a");
    // What an earlier extraction left in the staging folder must be gone after the next.
    writeBytes(staging + "/leftOver", "");
    ASSERT_TRUE(compress({"b", "a"}));
    EXPECT_EQ(QProcess::execute("unzip", {"-tqq", archive}), 0);

    EXPECT_THAT(extract().names, ElementsAre("b", "a"));
    EXPECT_THAT(namesIn(staging), ElementsAre("a", "b"));
    EXPECT_EQ(bytesOf(staging + "/b"), QByteArray(1000, 'b'));

    // The good archive from above is still there, so a failed compression has to remove it as
    // well.
    EXPECT_FALSE(compress({"a", "missing"}));
    EXPECT_FALSE(QFile::exists(archive));
}

TEST_F(ZipTest, ABadArchiveLeavesNoFile)
{
    // Stands first in several cases, so that a sound file comes before the bad one and has to be
    // cleared away too. Names and contents are replaced by others of equal length, which keeps the
    // archive's offsets right.
    const ArchiveEntry good{"good", "x"};
    const struct {
        const char* what;
        QByteArray bytes;
        Outcome outcome;
    } cases[] = {
        {"no archive", "<html>", Outcome::unreadable},
        {"damaged", archiveOf({good, {"b", "qjxz"}}).replace("qjxz", "QJXZ"), Outcome::unreadable},
        {"leads out", archiveOf({good, {"../out", "x"}}), Outcome::refused},
        {"absolute", archiveOf({{folder.filePath("out").toUtf8(), "x"}}), Outcome::refused},
        {"link", archiveOf({{"link", "/etc/passwd", S_IFLNK}}), Outcome::refused},
        {"twice", archiveOf({good, {"gooD", "y"}}).replace("gooD", "good"), Outcome::refused},
        {"too many", archiveOf({good, {"b", "x"}, {"c", "x"}}), Outcome::refused},
        {"too large", archiveOf({good, {"b", QByteArray(1001, 0)}}), Outcome::refused},
        {"fails the examination", archiveOf({{"unwanted", "x"}}), Outcome::refused},
    };
    for (const auto& [what, bytes, outcome] : cases) {
        SCOPED_TRACE(what);
        writeBytes(archive, bytes);
        EXPECT_EQ(extract().outcome, outcome);
        // Both "../out" and the absolute path would land in this folder and show up here, as would
        // a staging folder left behind.
        EXPECT_THAT(namesIn(folder.path()), ElementsAre("archive.zip"));
    }
}

} // namespace
