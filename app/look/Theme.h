#pragma once

#include "engine/graphics/Color.h"

namespace carousel {

/// The interface's colours. The art in `data/` is drawn to match.
namespace Tint {
inline constexpr Color kInk = Color::Hex(0x24345C);
inline constexpr Color kSoftInk = Color::Hex(0x66749A);
inline constexpr Color kMist = Color::Hex(0xD9E1EE);
inline constexpr Color kSky = Color::Hex(0x8FD3F4);
inline constexpr Color kGreen = Color::Hex(0x35B96B);
inline constexpr Color kBlue = Color::Hex(0x3B8EEA);
inline constexpr Color kAmber = Color::Hex(0xFFB52E);
inline constexpr Color kRed = Color::Hex(0xEE5253);
inline constexpr Color kShade = Color::Hex(0x141D36).WithAlpha(0.6f);
} // namespace Tint

/// What lies in front of what, on screen and for taps, from the back to the front.
enum class Layer {
    Hall,
    Board,
    /// Behind the passengers and the bags, so that it can never hide one.
    Countdown,
    Passengers,
    Storage,
    Hud,
    Bags,
    Particles,
    Tutorial,
    EditorPanel,
    EditorPickers,
    LosePopup,
    WinPopup,
    StartPopup,
    /// A passenger can walk off and win the level while one of these is open.
    MenuPopups,
    Advert,
};

/// Layers are far enough apart for everything inside one to have depths of its own.
constexpr float DepthOf(Layer layer) {
    return -10.0f * static_cast<float>(layer);
}

} // namespace carousel
