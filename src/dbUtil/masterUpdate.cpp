// The part of ServerUtil that fetches the master archive and leaves its files ready for the swap.

#include "dbUtil/serverUtil.h"

#include "base/log.h"

#include <memory>

namespace torvela {
namespace {

constexpr auto stagingName = "master.staging";
constexpr qint64 maxMasterBytes = 64 << 20;

bool isServerMasterName(const QString& name)
{
    for (int gakunenn = 0; gakunenn <= gradeCount; ++gakunenn)
        if (name == serverMasterFileName(gakunenn))
            return true;
    return false;
}

/// Fills `refusal` with the reason when it refuses, off the event thread, before the archive reports back.
ArchiveRules masterRules(const QString& staging, const std::shared_ptr<QString>& refusal)
{
    return {gradeCount + 1, maxMasterBytes, [staging, refusal](const QStringList& names) {
                if (names.isEmpty())
                    *refusal = "it holds no file";
                for (const QString& name : names) {
                    if (!isServerMasterName(name))
                        *refusal = name + " is not the name of a master file";
                    else if (!isSoundFile(staging + '/' + name, FileKind::master))
                        *refusal = name + " is not a whole master with an app version of three numbers";
                    if (!refusal->isEmpty())
                        break;
                }
                return refusal->isEmpty();
            }};
}

/// Why an unpacked master is not taken; nothing when it is ready.
std::optional<QString> faultOf(const Extraction& extraction, const QString& refusal, bool moved)
{
    switch (extraction.outcome) {
    case Extraction::Outcome::unreadable: return "it can't be unpacked";
    case Extraction::Outcome::refused:
        return refusal.isEmpty()
                   ? "it holds too many files, too large ones, or entries that are not plain files"
                   : refusal;
    case Extraction::Outcome::success: break;
    }
    return moved ? std::nullopt : std::optional<QString>("its files can't be moved into the documents");
}

/// Moves all of the files, or leaves none.
bool moveFiles(const QStringList& names, const QDir& from, const QDir& to)
{
    const auto clear = [&] {
        for (const QString& name : names)
            QFile::remove(to.filePath(name));
    };
    const auto move = [&](const QString& name) {
        return QFile::setPermissions(from.filePath(name), QFile::ReadOwner | QFile::WriteOwner) &&
               QFile::rename(from.filePath(name), to.filePath(name));
    };
    clear();
    if (std::ranges::all_of(names, move))
        return true;
    clear();
    return false;
}

} // namespace

void ServerUtil::updateMaster(QObject& owner, const std::function<void()>& loaded)
{
    m_db.mDB.updateConfMaster.updateFlg = true;
    m_db.save(m_db.mDB.updateConfMaster);
    downloadArchive(owner, inUpdateFolder(downloadZipFileName(m_platform)),
                    [this, &owner, loaded](const HttpResponse& response) {
                        if (response.succeeded())
                            return unpackMaster(owner, loaded);
                        endMasterUpdate(false);
                        loaded();
                    });
}

void ServerUtil::unpackMaster(QObject& owner, const std::function<void()>& loaded)
{
    const QString staging = m_db.documents().filePath(stagingName);
    const auto refusal = std::make_shared<QString>();
    m_zip.extract(owner, m_db.documents().filePath(downloadZipFileName(m_platform)), staging,
                  masterRules(staging, refusal),
                  [this, staging, refusal, loaded](const Extraction& extraction) {
                      const bool moved = extraction.outcome == Extraction::Outcome::success &&
                                         moveFiles(extraction.names, staging, m_db.documents());
                      // Until the update has ended, a kill leads to another try, which clears the folder.
                      QDir(staging).removeRecursively();
                      // Otherwise nothing would tell why the same archive is fetched again at each start.
                      const std::optional<QString> fault = faultOf(extraction, *refusal, moved);
                      if (fault)
                          logError("the server's master archive was refused: " + *fault);
                      endMasterUpdate(!fault);
                      loaded();
                  });
}

void ServerUtil::endMasterUpdate(bool fileIsReady)
{
    UpdateConfMaster& state = m_db.mDB.updateConfMaster;
    if (fileIsReady) {
        state.replaceFlg = true;
    } else {
        m_db.removeMasterArchive();
        state.updateFlg = false;
    }
    m_db.save(state);
}

} // namespace torvela
