/*
 * Makes and checks restore codes, and cleans up after a backup or restore. Both clear functions
 * hand their own fields of the shared record to clearTransfer, which removes the archive, resets
 * the fields and saves.
 */
#include "rules/restoreCode.h"

#include "base/version.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace torvela {
namespace {

constexpr int codeLength = 10;
constexpr QStringView codeCharacters = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void clearTransfer(Database& db, bool& underWay, QString& code, QString& date)
{
    // The archive goes first, while the code that names it is still there. After a kill before the
    // save, the flag is still set and start-up repeats the clearing; files already gone do no
    // harm.
    removeArchive(db, code);
    underWay = false;
    code.clear();
    date.clear();
    db.save(db.cDB2.allUserBackUp);
}

} // namespace

std::optional<QString> codePrefix(const Database& db)
{
    const std::optional<QString> cut = majorAndMinor(db.mDB.updateConfMaster.appVersion);
    return cut ? std::optional(*cut + '_') : std::nullopt;
}

QString drawCode()
{
    QString code;
    // The bound is exclusive: 36 characters give indexes 0 to 35.
    while (code.size() < codeLength)
        code += codeCharacters[QRandomGenerator::system()->bounded(codeCharacters.size())];
    return code;
}

std::optional<QString> codeFault(const QString& typed, bool appIsChosen)
{
    if (typed.isEmpty())
        return "復元コードが未入力です";
    // The search is case-sensitive, so "abc" is faulted for its characters before its length is
    // looked at.
    if (!std::ranges::all_of(typed, [](QChar each) { return codeCharacters.contains(each); }))
        return "半角英数（大文字）で入力して下さい";
    if (!appIsChosen)
        return "復元するアプリを選んで下さい";
    if (typed.size() != codeLength)
        return "10文字で入力して下さい";
    return std::nullopt;
}

QString madeCodeLabel(const AllUserBackUp& record)
{
    if (record.restoreCode.isEmpty())
        return "未作成";
    // Everything after the first underscore is shown: "1.0_ABCDE12345" gives "ABCDE12345".
    return record.restoreCode.section('_', 1) + "\n(" + record.makeBackUpDate + "作成)";
}

void removeArchive(const Database& db, const QString& code)
{
    // The code becomes part of a wildcard filter below, where a "*" in it would match other
    // archives. An empty code fails here as well.
    static const QRegularExpression codeForm(R"(\A[0-9]+\.[0-9]+_[0-9A-Za-z]+\z)");
    if (!codeForm.match(code).hasMatch())
        return;
    // An archive is written under a longer name first, and a kill leaves it so.
    for (const QString& name : db.documents().entryList({code + ".zip", code + ".zip.*"}, QDir::Files))
        QFile::remove(db.documents().filePath(name));
}

void clearBackUp(Database& db)
{
    AllUserBackUp& record = db.cDB2.allUserBackUp;
    clearTransfer(db, record.backUpFlg, record.restoreCode, record.makeBackUpDate);
}

void clearRestore(Database& db)
{
    AllUserBackUp& record = db.cDB2.allUserBackUp;
    clearTransfer(db, record.restoreFlg, record.inputRestoreCode, record.doRestoreDate);
}

} // namespace torvela
