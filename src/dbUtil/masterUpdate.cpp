// The part of ServerUtil that fetches the master archive and leaves its files ready for the swap.

#include "dbUtil/serverUtil.h"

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

ArchiveRules masterRules(const QString& staging)
{
    return {gradeCount + 1, maxMasterBytes, [staging](const QStringList& names) {
                return !names.isEmpty() && std::ranges::all_of(names, [&staging](const QString& name) {
                    return isServerMasterName(name) && isSoundFile(staging + '/' + name, FileKind::master);
                });
            }};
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
    m_zip.extract(owner, m_db.documents().filePath(downloadZipFileName(m_platform)), staging,
                  masterRules(staging), [this, staging, loaded](const Extraction& extraction) {
                      const bool isReady = extraction.outcome == Extraction::Outcome::success &&
                                           moveFiles(extraction.names, staging, m_db.documents());
                      // Until the update has ended, a kill leads to another try, which clears the folder.
                      QDir(staging).removeRecursively();
                      endMasterUpdate(isReady);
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
