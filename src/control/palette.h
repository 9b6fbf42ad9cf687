// The app's colours.
#pragma once

#include <QColor>

#include <algorithm>
#include <array>

namespace torvela::color {

/// Colours numbered from 1. A number from a stored record may be anything, and gets the nearest.
template <int count>
struct Numbered {
    std::array<QColor, count> colors;

    constexpr QColor operator[](int number) const { return colors[std::clamp(number, 1, count) - 1]; }
};

inline constexpr QColor main{94, 218, 86};
inline constexpr QColor stroke{254, 255, 102};
inline constexpr QColor base{141, 217, 242};
inline constexpr QColor gray{153, 153, 153};

inline constexpr Numbered<4> kyoka{{{{109, 139, 199}, {241, 116, 125}, {88, 186, 92}, {249, 153, 50}}}};
inline constexpr Numbered<6> gakunenn{
    {{{237, 124, 151}, {245, 165, 71}, {140, 184, 84}, {86, 177, 171}, {169, 135, 176}, {118, 147, 191}}}};

/// Body text; what is done or earned; messages and prompts.
inline constexpr Numbered<3> text{{{{120, 70, 50}, {250, 115, 40}, {60, 70, 110}}}};
/// A lesson not yet answered; an answered one.
inline constexpr Numbered<2> list{{{{251, 255, 195}, {255, 211, 135}}}};
/// A drill or movie without a record; one with.
inline constexpr Numbered<2> drillList{{{{255, 255, 255}, {255, 252, 223}}}};
/// Head and foot bars; the time bar and a pressed answer; the bar's track and the answers.
inline constexpr Numbered<3> drill{{{{8, 140, 240}, {255, 174, 0}, {255, 244, 98}}}};

inline constexpr QColor accent{128, 224, 255};
inline constexpr QColor accentPressed{96, 168, 191};
inline constexpr QColor pressedWhite{191, 191, 191};
inline constexpr QColor panelEdge{190, 196, 204};
inline constexpr QColor chosen{255, 226, 40};
inline constexpr QColor error{230, 30, 40};

} // namespace torvela::color
