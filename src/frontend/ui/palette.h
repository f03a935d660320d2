#pragma once

#include "engine/geometry.h"

/// The colours that more than one screen uses.
namespace palette {

inline constexpr engine::Color black{0, 0, 0};
inline constexpr engine::Color white{255, 255, 255};
inline constexpr engine::Color sky{197, 232, 244};
inline constexpr engine::Color cream{254, 248, 195};
inline constexpr engine::Color gold{255, 216, 104};
inline constexpr engine::Color leaf{61, 99, 35};
inline constexpr engine::Color coral{241, 102, 103};
/// A side's points in a match.
inline constexpr engine::Color score{62, 47, 7};
/// Softer than black, for a friendly message and the buttons under it.
inline constexpr engine::Color message{71, 62, 58};
inline constexpr engine::Color charcoal{50, 44, 41};

}  // namespace palette

namespace fonts {

inline constexpr const char* text = "fonts/Loosey Sans.otf";
inline constexpr const char* tagline = "fonts/DINOTOONS DEMO.ttf";

}  // namespace fonts
