/*
 * Words the alerts for records that could not be saved or read. The save alert joins a reason, a
 * fixed statement, a remedy and fixed advice, the first and third chosen by the `WriteFault`; the
 * read alert is a fixed text, which `tellUnreadRecords` shows.
 */
#include "control/recordAlerts.h"

#include "control/scene.h"

namespace torvela {
namespace {

// The lines are broken where a reader pauses: the box is too narrow for a sentence a line.
QString reasonOf(WriteFault fault)
{
    switch (fault) {
    case WriteFault::noRoom: return "端末の空き容量が足りないため、\n";
    case WriteFault::readOnly: return "記録のフォルダーに書きこめないため、\n";
    case WriteFault::locked: return "ほかのアプリが\n記録のファイルを使っているため、\n";
    case WriteFault::diskError: return "記録を保存する場所に\n問題があるため、\n";
    }
    // Reached only by a value that is no enumerator. Without a `default`, the compiler can warn
    // when a new fault has no case.
    return {};
}

QString remedyOf(WriteFault fault)
{
    switch (fault) {
    case WriteFault::noRoom: return "空き容量をふやしてください。\n";
    case WriteFault::readOnly: return "フォルダーに書きこめるように\nしてください。\n";
    case WriteFault::locked: return "そのアプリを終了してください。\n";
    case WriteFault::diskError: return {}; // nothing is known to mend
    }
    return {};
}

} // namespace

Alert unsavedRecordsAlert(WriteFault fault)
{
    // Each part ends in its own line break, so an empty remedy leaves no blank line.
    return {"保存エラー", reasonOf(fault) + "記録をまだ保存できていません。\n" + remedyOf(fault) +
                              "保存できるようになれば、\nアプリが自動で保存します。\n"
                              "それまでアプリを\n終了しないでください。"};
}

Alert unreadRecordsAlert()
{
    return {"読み込みエラー", "記録を読み込めなかったため、\nひらけませんでした。\n"
                              "ほかのアプリが記録のファイルを\n使っていれば、それを終了してから\n"
                              "もう一度お試しください。"};
}

void tellUnreadRecords(Scene& scene)
{
    scene.app.engine.dialogs.showAlert(scene, unreadRecordsAlert(),
                                       [&scene](std::optional<int>) { scene.openLock(); });
}

} // namespace torvela
