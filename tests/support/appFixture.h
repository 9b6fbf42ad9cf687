// The whole app on a documents folder of its own, worked through its real screens.
#pragma once

#include "drive/journeys.h"
#include "support/databaseFixture.h"

namespace torvela {

/// Reads the files with `sql`. The database of the app itself is `records()`.
class AppFixture : public DatabaseFixture {
protected:
    /// As after a kill, if the app was running: nothing is kept but the files. Ends on the first screen.
    void launch()
    {
        device.reset();
        options.documents = documents();
        device = std::make_unique<Device>(config, options);
        journey::settle(*device);
    }

    /// A first run that ends at home, with an egg.
    void launchAndSignUp(int gakunenn = 1, int charaId = 1)
    {
        launch();
        journey::signUp(*device, gakunenn, charaId);
    }

    void TearDown() override
    {
        if (device) {
            EXPECT_THAT(device->engine().assets.missing(), testing::IsEmpty());
        }
    }

    /// Taps each in turn, and waits for the screen to come to rest after each.
    template <class... Names>
    void press(const Names&... names)
    {
        (journey::press(*device, names), ...);
    }

    void settle() { journey::settle(*device); }
    bool shows(const QString& textOrPicture)
    {
        return device->texts().contains(textOrPicture) || device->pictures().contains(textOrPicture);
    }
    Database& records() { return device->app().db; }

    Config config;
    EngineOptions options{.assets = TORVELA_ASSETS_DIR, .virtualStart = QDateTime({2027, 4, 5}, {16, 0})};
    std::unique_ptr<Device> device;
};

} // namespace torvela
