// Whose behaviour the app shows: a desktop's or one of the two phones'.
#pragma once

namespace torvela {

enum class Platform { pc, ios, android };

struct SystemInfo {
    Platform platform = Platform::pc;
    int androidApiLevel = 33; ///< read only on Android

    bool isAndroid() const { return platform == Platform::android; }
};

} // namespace torvela
