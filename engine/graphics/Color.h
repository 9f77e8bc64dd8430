/*
 * Holds a colour as four 8-bit channels, opaque white by default, and builds one from a packed
 * number or from another colour with a new alpha.
 */
#pragma once

#include <cstdint>

namespace carousel {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Each cast keeps the low eight bits of the shifted number: 0xFF8000 gives 255, 128 and 0.
    // Alpha keeps its default of 255.
    static constexpr Color Hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    /// From 0, invisible, to 1, opaque.
    constexpr Color WithAlpha(float alpha) const {
        // Adding 0.5 rounds to the nearest step: an alpha of 0.5 gives 127.5 + 0.5 = 128. The
        // argument must stay within 0 to 1, or the result may not fit the byte.
        return {r, g, b, static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kBlack = Color::Hex(0x000000);

} // namespace carousel
