/*
 * Plays a child's way through sign-up, settings, deletion and the gate by pressing what the screen
 * shows, then checks the outcome on the screen, in the SQLite files or in both. A launch() partway
 * through a test starts the app again, so what shows afterwards has to have been kept. Where the
 * moment of a touch matters, a test taps the device itself and calls settle() or wait() later,
 * because the lock drops touches that come too early.
 */
#include "support/appFixture.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>

namespace torvela {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class SettingUp : public AppFixture {
protected:
    // Leaves the settings screen open for a newly signed-up child, whose rows the tests then find
    // in custom_1.sqlite.
    void openSettings()
    {
        launchAndSignUp();
        press("top_settingBtn.png");
    }
};

TEST_F(SettingUp, AFirstRunLeadsToTheHomeScreenAndTheNextToTheChildsSlot)
{
    launch();
    ASSERT_EQ(device->scene(), "gakunennSelect");
    // The #2 picks the second item with that text, here the second slot. The egg is confirmed
    // before one has been chosen, so the name step may not follow.
    press("3年", "あたらしく　とうろく#2", "この　たまごに　する");
    EXPECT_FALSE(shows("この　なまえに　する"));
    // The later egg replaces the earlier one: nothing of number 2 may stay on the screen, and 5 is
    // what the database holds below.
    press("anime_2_egg.png", "anime_5_egg.png");
    EXPECT_FALSE(shows("charaChoice_2_1.png"));
    // The name is accepted as offered, which is why なまえ shows after the next launch. Row 10 occurs
    // among the hours and again among the minutes, so 7 and the second 10 give 7時10分.
    press("この　たまごに　する", "この　なまえに　する", "じかんをかえる", "@row:7", "@row:10#2", "OK");
    EXPECT_TRUE(shows("7時10分"));
    press("settings_start.png");
    EXPECT_TRUE(shows("pop_howChangeUser_top.png"));

    launch();
    ASSERT_EQ(device->scene(), "userSelect");
    EXPECT_THAT(device->texts(), IsSupersetOf({"3年", "なまえ", "まほうきつね", "アラーム7:10"}));
    press("まほうきつね");
    EXPECT_THAT(device->pictures(), IsSupersetOf({"top_BG_5_0.png", "anime_5_egg.png"}));
    EXPECT_FALSE(shows("pop_howChangeUser_top.png"));
    // sql() joins rows with semicolons, so 0;5;0 is three slots of which only the second is taken.
    EXPECT_EQ(sql("custom_3.sqlite", "SELECT charaId FROM userBasic"), "0;5;0");
    EXPECT_EQ(sql("allCustom.sqlite", "SELECT activeUser FROM allUserBackUp"), "1");
}

/// The line edit of the text field that is open, if one is.
QLineEdit* openLineEdit(QGraphicsItem& item)
{
    // A proxy ends the search of its branch. If it holds no line edit, the cast gives null and the
    // caller goes on with the next sibling.
    if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(&item))
        return qobject_cast<QLineEdit*>(proxy->widget());
    for (QGraphicsItem* child : item.childItems())
        if (QLineEdit* edit = openLineEdit(*child))
            return edit;
    return nullptr;
}

TEST_F(SettingUp, APetsNameIsTestedAndThenKeptExactlyAsTyped)
{
    launch();
    press("1年", "あたらしく　とうろく#1", "anime_1_egg.png", "この　たまごに　する");
    device->wait(500);
    // The fifteen kana come last because the loop leaves them in the field, where their width is
    // measured next.
    const std::vector<std::pair<QString, QString>> refused{
        {"", "なまえが　ないよ"},
        {QString(100'000, 'x'), "なまえが　ながすぎだよ"},
        {"あいうえおかきくけこさしすせそ", "なまえが　ながすぎだよ"}};
    for (const auto& [name, message] : refused) {
        device->type(name);
        press("この　なまえに　する");
        EXPECT_TRUE(shows(message));
    }
    // The last is shown whole, with no glyph cut at an edge of the field.
    const QLineEdit* edit = openLineEdit(device->engine().stage.sceneLayer());
    ASSERT_TRUE(edit);
    // Four pixels of the field are held back, so a text that only just fills it fails too.
    EXPECT_LE(QFontMetricsF(edit->font()).horizontalAdvance(edit->text()), edit->width() - 4);
    // The fault goes once the name would pass.
    device->type("あいうえおかきく");
    // Nothing is pressed in between: typing alone has to clear the message.
    EXPECT_FALSE(shows("なまえが　ながすぎだよ"));
    // A quote and dashes for SQL, a tag for rich text, a place marker for QString::arg(), a
    // character of two UTF-16 units and a blank at the end: each is lost or changed if some step
    // treats the name as more than plain text.
    const QString odd = "';--<b>%1🐱 ";
    device->type(odd);
    press("この　なまえに　する");
    launch();
    EXPECT_TRUE(shows(odd));
}

// The cleaning is checked in three places: the child's name in the settings, the pet's name at
// sign-up, and names that already lie in the database.
TEST_F(SettingUp, ANameHoldsOneLineWhateverBreaksOrInvisibleMarksArePastedIntoIt)
{
    openSettings();
    press("へんこう");
    // Nothing a reader could take for a name: invisible marks, fillers, tags, a variation selector with
    // nothing to choose, blanks, spaces, noncharacters and private-use characters.
    for (const char* showsNothing :
         {"\r\n\t", "\u200B", "\u2060\uFEFF\u00AD\u200D\u200E\u202A\u2066", "\u200C\u2061\u2064\u180E",
          "\u206A\u206F\u034F", "\uFE0F\U000E0101", "\U000E0041\U000E007F", "\u3164\u115F\uFFA0", "\u2800",
          " \u3000 ", "\uE000\uFDD0\U0010FFFF"}) {
        // A refused name leaves the pop-up open, so the next one can be typed without pressing
        // へんこう again.
        device->type(showsNothing);
        press("OK");
        EXPECT_TRUE(shows("！　なまえが　ないよ"));
    }
    // Six wide, the limit, once the breaks and the invisible marks are gone.
    device->type("\tさくら\u2028さくら\u2029\r\n\u200B\u00AD\u200C\u3164");
    // If even one of the marks were counted, the six kana would be over the limit and OK would be
    // refused.
    press("OK");
    EXPECT_TRUE(shows("さくらさくら"));
    // A variation selector stays after the kanji whose form it chooses, and only there.
    press("へんこう");
    // One selector of three remains: the first has no character before it, and the last follows a
    // selector instead of the kanji.
    device->type("\uFE0E葛\U000E0100\U000E0100");
    press("OK");
    EXPECT_TRUE(shows("葛\U000E0100"));
    // Kept, the override would turn the honorific round with the name.
    press("へんこう");
    device->type("\u202Eたま");
    press("くん", "OK");
    EXPECT_TRUE(shows("たまくん"));

    launch();
    // The first slot is taken, so the first free one is the second slot, hence id = 2 in the query
    // below.
    press("あたらしく　とうろく#1", "anime_2_egg.png", "この　たまごに　する");
    device->wait(500);
    // A joiner makes one picture of a family, and hides anywhere else.
    const QString family = "👩\u200D👩\u200D👧";
    // The isolate, the joiner between ミ and ケ, the next-line mark and the escape go, while the two
    // joiners inside the family stay.
    device->type("\u2067ミ\u200Dケ\u0085\x1b" + family);
    press("この　なまえに　する");
    EXPECT_EQ(sql("custom_1.sqlite", "SELECT userName FROM userBasic WHERE id = 1;"
                                     "SELECT charaName FROM userBasic WHERE id = 2"),
              "たま;ミケ" + family);

    // Names on file from before the cleaning are cleaned where they are shown.
    sql("custom_1.sqlite",
        "UPDATE userBasic SET userName = char(0x202E) || 'たま' || char(0x2066) WHERE id = 1;"
        "UPDATE userBasic SET charaName = char(0x202E) || 'ミケ' WHERE id = 1");
    launch();
    press("1年");
    EXPECT_THAT(device->texts(), IsSupersetOf({"たまくん", "ミケ"}));
}

TEST_F(SettingUp, ANameAcceptedWithOkSurvivesAKill)
{
    openSettings();
    press("へんこう");
    device->type("さくらさくらこ");
    // Seven kana are one too many. The refusal keeps ちゃん chosen, so the next OK stores it together
    // with the shorter name.
    press("ちゃん", "OK");
    EXPECT_TRUE(shows("！　なまえが　ながすぎだよ"));
    device->type("さくら");
    // This くん is left with ✕ instead of OK, so it may not replace ちゃん.
    press("OK", "へんこう", "くん", "✕");
    EXPECT_TRUE(shows("さくらちゃん"));
    launch();
    EXPECT_TRUE(shows("さくらちゃん"));
}

TEST_F(SettingUp, WhatIsPressedUnderAClosedLockIsNeitherTakenNorShown)
{
    openSettings();
    device->tap("@switch");
    // This tap falls under the lock that the first one closed. Were it taken too, the reminder
    // would be off again and the row would read false.
    device->tap("@switch");
    device->wait(500);
    EXPECT_EQ(sql("custom_1.sqlite", "SELECT active FROM userLocalNotification"), "true;false;false");
    press("@switch");
    EXPECT_FALSE(records().reminder().active);

    press("へんこう");
    device->tap("くん");
    // Taken while the tap on くん still holds the lock. The images are compared by their pixels, so
    // ちゃん may not even look pressed.
    const QImage chosen = device->engine().stage.snapshot();
    device->tap("ちゃん");
    EXPECT_EQ(device->engine().stage.snapshot(), chosen);
    settle();

    // The open text field keeps the lock closed, so it takes one OK to end the typing and a second
    // to accept the name.
    device->tap("なまえ");
    EXPECT_FALSE(device->lockOpen());
    press("OK"); // only puts the keyboard away
    EXPECT_TRUE(shows("OK"));
    press("OK");
    EXPECT_TRUE(shows("なまえくん"));
}

TEST_F(SettingUp, ADeletionEmptiesOneSlotOnceAlthoughThePopUpsSoundEndsMeanwhile)
{
    // Two slots get filled, so the deletion has a neighbour that it must spare, and the third
    // stays empty and offers nothing to delete.
    launchAndSignUp(2, 1);
    press("top_settingBtn.png", "setting_logoutBtn.png", "はい", "com_triangule.png");
    journey::signUp(*device, 2, 4);
    launch();
    press("com_dustBox.png#3");
    EXPECT_FALSE(shows("けす"));
    press("com_dustBox.png#1", "やめる", "com_dustBox.png#1");
    // Puts the tap on けす partway through the pop-up's sound, which then ends while the deletion is
    // under way.
    device->wait(250);
    device->tap("けす");
    EXPECT_FALSE(shows("ぼうけんねこ"));
    // Hammers やめる for as long as the closing pop-up still shows it. These taps may neither bring
    // the child back nor touch the second slot.
    while (shows("やめる")) {
        device->tap("やめる");
        device->wait(10);
    }
    settle();
    EXPECT_EQ(sql("custom_2.sqlite", "SELECT charaId FROM userBasic"), "0;4;0");
    EXPECT_EQ(sql("allCustom.sqlite", "SELECT activeUser FROM allUserBackUp"), "1");
    EXPECT_FALSE(device->busy());
}

TEST_F(SettingUp, OnlyTheRightAnswerPassesTheGate)
{
    launch();
    press("userSelect_backUpBtn.png");
    // Backing out has to open the lock again, or the next press would be lost.
    device->back();
    EXPECT_TRUE(device->lockOpen());

    press("userSelect_backUpBtn.png");
    // A press() of its own, because arguments are worked out before the call, and gateButton() has
    // to find the gate already on the screen.
    press(journey::gateButton(*device, Answer::wrong));
    EXPECT_EQ(device->alert()->message, "入力された値が間違っているようです。");
    press("OK");
    EXPECT_EQ(device->scene(), "gakunennSelect");

    press("userSelect_backUpBtn.png");
    press(journey::gateButton(*device, Answer::right));
    EXPECT_EQ(device->scene(), "backUp");
}

TEST_F(SettingUp, TheBackKeyActsOnlyOnAndroidAndNotUnderAPopUp)
{
    openSettings();
    EXPECT_FALSE(device->engine().backKey());

    options.system.platform = Platform::android;
    launch();
    press("なまえ");
    // On the home screen the engine reports the key as not taken, even on Android.
    EXPECT_FALSE(device->engine().backKey());
    press("top_settingBtn.png", "subDetail_qBtn.png");
    // Under a pop-up the key counts as taken yet closes nothing: ✕ still finds the pop-up, and the
    // scene stays.
    EXPECT_TRUE(device->engine().backKey());
    press("✕");
    EXPECT_EQ(device->scene(), "settings");
    device->back();
    settle();
    EXPECT_EQ(device->scene(), "top");
}

TEST_F(SettingUp, RemindersArePendingOnlyWhileTheAppIsAway)
{
    const auto pending = [this] { return device->engine().notifications.pending(); };
    openSettings();
    device->suspend();
    EXPECT_THAT(pending(), IsEmpty());
    device->resume();

    device->tap("@switch");
    // The app is suspended straight after the tap, while the lock may still be closed, and has to
    // open it.
    device->suspend();
    EXPECT_TRUE(device->lockOpen());
    device->exit();
    ASSERT_THAT(pending(), SizeIs(9));
    EXPECT_EQ(pending().front().text, "なまえ、おべんきょうのじかんだよ!");
    EXPECT_EQ(pending().front().utc, QDateTime({2027, 4, 6}, {3, 0}, Qt::UTC));
    EXPECT_TRUE(QFile::exists(pending().front().soundFile));

    launch();
    EXPECT_THAT(readNotifications(notificationsFile(documents())), IsEmpty());
    // An exit straight after a launch files nothing. Once the app has been suspended and resumed,
    // an exit files the nine again.
    device->exit();
    EXPECT_THAT(pending(), IsEmpty());
    device->suspend();
    device->resume();
    EXPECT_THAT(pending(), IsEmpty());
    device->exit();
    EXPECT_THAT(pending(), SizeIs(9));
}

TEST_F(SettingUp, StartUpTellsOfADamagedFileAndGoesOn)
{
    launchAndSignUp();
    // The app is shut down first, so that it doesn't hold its files while one is spoilt.
    device.reset();
    // A run of x's has no SQLite header and can't be read as a database. The child signed up above
    // lives in another file and has to stay usable.
    write("custom_4.sqlite", QByteArray(5000, 'x'));
    launch();
    ASSERT_TRUE(device->alert());
    EXPECT_TRUE(device->alert()->message.contains("custom_4.sqlite"));
    press("OK");
    EXPECT_TRUE(shows("ぼうけんねこ"));
}

} // namespace
} // namespace torvela
