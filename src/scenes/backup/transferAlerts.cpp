/*
 * Maps a transfer's end to the title and text of its alert, without touching any state.
 */
#include "scenes/backup/transferAlerts.h"

namespace torvela {

Alert alertFor(TransferEnd end)
{
    // Shared by the ends for a current and an earlier code, so that both give the same first
    // explanation.
    const QString unknownCode = "復元に失敗しました。入力したコードの値が誤っている、もしくは期限切れです。";
    // There is no `default`, so a compiler that warns about unhandled enum values can point out a
    // new TransferEnd.
    switch (end) {
    case TransferEnd::backedUp: return {"成功", "バックアップに成功しました。"};
    case TransferEnd::backUpFailed:
        return {"エラー", "バックアップに失敗しました。時間を置いてからお試しください"};
    case TransferEnd::restored: return {"復元完了", "バックアップからの復元が完了しました！"};
    case TransferEnd::restoreFailed: return {"エラー", "復元に失敗しました。時間を置いてからお試しください"};
    case TransferEnd::noRoomToBackUp:
        return {"エラー", "端末の空き容量が足りないため、バックアップできませんでした。"
                          "空き容量をふやしてから、もう一度お試しください。"};
    case TransferEnd::noRoomToRestore:
        return {"エラー", "端末の空き容量が足りないため、復元できませんでした。"
                          "空き容量をふやしてから、もう一度お試しください。"};
    case TransferEnd::serverUnreachable: return {"通信エラー", Scene::checkTheNetwork};
    case TransferEnd::appIsOlder: return {"エラー", "アプリを最新にバージョンアップしてからお試しください"};
    case TransferEnd::downloadBrokeOff:
        return {"ネットワークエラー", "復元に失敗しました。ネットワーク環境を見直して下さい"};
    case TransferEnd::unknownCode: return {"エラー", unknownCode};
    case TransferEnd::unknownEarlierCode:
        // Adds the advice to update the old app, which makes sense only for a code from there.
        return {"エラー", unknownCode + "旧アプリが最新バージョンではない場合、最新にしてお試し下さい。"};
    case TransferEnd::unreadableArchive:
        return {"復元失敗", "バックアップファイルからの復元に失敗しました。時間を置いてお試しください。"};
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enum.
    case TransferEnd::refusedArchive: break;
    }
    return {"復元失敗", "バックアップファイルに不正があり、復元できませんでした。"};
}

} // namespace torvela
