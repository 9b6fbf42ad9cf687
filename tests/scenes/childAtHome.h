// A new child of grade 1 on the home screen of an Android phone, with an egg and the reminder on.
#pragma once

#include "control/scene.h"
#include "rules/reminders.h"
#include "support/appFixture.h"

#include <gtest/gtest.h>

namespace torvela {

class ChildAtHome : public AppFixture {
protected:
    void SetUp() override
    {
        options.system.platform = Platform::android;
        launchAndSignUp();
        switchReminder(records(), true);
    }

    void killAndComeBack()
    {
        launch();
        press("なまえ");
    }

    /// A fresh visit, which sees what the test has changed in the records.
    void visit(const Route& route)
    {
        device->app().control.goTo(route);
        settle();
    }

    void pressBackKey()
    {
        device->back();
        settle();
    }

    /// Grants the first prizes of a kind.
    void earn(PrizeKind kind, int count)
    {
        for (const RewardConMaster& condition : records().mDB.rewardConMaster)
            if (condition.prizeId == kind && condition.no <= count)
                records().add(UserPrize{condition.id, kind, condition.no, condition.ifText});
    }

    /// Until the screen is at rest: suspends the app, which opens the lock to schedule the reminders, and
    /// taps those of the names that are there.
    void pester(const QStringList& names)
    {
        for (int round = 0; round < 200; ++round) {
            device->suspend();
            ASSERT_TRUE(device->lockOpen());
            device->resume();
            for (const QString& name : names)
                if (shows(name))
                    device->tap(name);
            device->wait(100);
            if (device->app().control.lock.acceptsPress())
                return;
        }
        FAIL() << "the screen never comes to rest";
    }

    QString stored(const QString& query) const { return sql("custom_1.sqlite", query); }
    QString storedUser(const QString& columns) const
    {
        return stored("SELECT " + columns + " FROM userBasic WHERE id = 1");
    }
};

/// One of the four shapes of phone screen that every screen is drawn in.
struct ScreenShape {
    const char* name;
    QSizeF size;
    QMarginsF insets;
};

inline auto everyScreenShape()
{
    return testing::Values(ScreenShape{"640x360", {640, 360}, {}}, ScreenShape{"568x320", {568, 320}, {}},
                           ScreenShape{"512x384", {512, 384}, {}},
                           ScreenShape{"844x390 with insets", {844, 390}, {47, 0, 47, 21}});
}

/// The same child, on a screen of the shape that the test is given.
class ChildAtHomeInShape : public ChildAtHome, public testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override
    {
        options.screen.size = GetParam().size;
        options.screen.insets = GetParam().insets;
        ChildAtHome::SetUp();
    }
};

} // namespace torvela
