// The sounds that all scenes share, and the roles in which sounds are played.
#pragma once

namespace torvela {

/// A file in "sound/".
using Sound = const char*;

namespace soundTable {

inline constexpr Sound pop1 = "se_popUp_1.mp3";
inline constexpr Sound pop2 = "se_popUp_4.mp3";
inline constexpr Sound btnGo = "se_btn_push_1.mp3";
inline constexpr Sound btnBack = "se_btn_push_2.mp3";
inline constexpr Sound btnTouch = "se_colorChoice.mp3";
inline constexpr Sound btnTouch2 = "se_line_touch.mp3";
inline constexpr Sound chara = "se_dot_touch.mp3";
inline constexpr Sound right = "se_right.mp3";

} // namespace soundTable

enum class Role {
    btn,    ///< clicks and pop-up sounds
    action, ///< a scene's own effects
    BGM,    ///< music, and the sound of an answer
};

} // namespace torvela
