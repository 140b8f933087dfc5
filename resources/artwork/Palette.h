/*
 * Holds colours as channels from 0 to 1 and names the ones that the artwork shares. A Finish turns
 * three colours into a ramp, so drawing code can ask for a brightness and shade any material in
 * the same way. The named colours and finishes are constexpr, so they are ready before any drawing
 * starts.
 */
#pragma once

#include "Geometry.h"

#include <cstdint>

namespace artwork
{

struct Colour
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    static constexpr Colour fromRgb (std::uint32_t rgb)
    {
        // Red is the highest of the three bytes: 0xf3ebd8 gives 243, 235 and 216 over 255, or
        // about 0.95, 0.92 and 0.85. Bits above the lowest 24 are dropped.
        return { ((rgb >> 16U) & 0xffU) / 255.0, ((rgb >> 8U) & 0xffU) / 255.0, (rgb & 0xffU) / 255.0, 1.0 };
    }

    // Replaces the alpha and does not scale it, so the old opacity has no effect on the result.
    [[nodiscard]] constexpr Colour withAlpha (double opacity) const { return { red, green, blue, opacity }; }

    [[nodiscard]] constexpr Colour mixedWith (Colour other, double proportion) const
    {
        return { interpolate (red, other.red, proportion), interpolate (green, other.green, proportion),
                 interpolate (blue, other.blue, proportion), interpolate (alpha, other.alpha, proportion) };
    }
};

/** How a surface looks turned away from the light, in plain view, and mirroring the light. */
struct Finish
{
    Colour dark;
    Colour body;
    Colour bright;

    /** The colour for a brightness from 0 to 1. */
    [[nodiscard]] constexpr Colour at (double brightness) const
    {
        // Each half of the range is stretched to a whole blend. A brightness of 0.25 is halfway
        // from dark to body, 0.5 is body itself, and 0.75 gives 2 * 0.75 - 1 = 0.5, halfway from
        // body to bright. Nothing here clamps the brightness.
        return brightness < 0.5 ? dark.mixedWith (body, 2.0 * brightness)
                                : body.mixedWith (bright, 2.0 * brightness - 1.0);
    }
};

namespace palette
{
constexpr auto black = Colour::fromRgb (0x000000);
constexpr auto white = Colour::fromRgb (0xffffff);
constexpr auto ivory = Colour::fromRgb (0xf3ebd8);
constexpr auto sage = Colour::fromRgb (0xb9cbbf);
constexpr auto ink = Colour::fromRgb (0x18211e);
constexpr auto rust = Colour::fromRgb (0xa2481a);
constexpr auto paleCopper = Colour::fromRgb (0xe9ab78);

// The initialisers go by position, so each finish must list its colours as dark, body, bright.
constexpr Finish enamel { Colour::fromRgb (0x081814), Colour::fromRgb (0x14352d), Colour::fromRgb (0x2b5a4c) };
constexpr Finish champagne { Colour::fromRgb (0x938a75), Colour::fromRgb (0xcfc6b0), Colour::fromRgb (0xf6f0e0) };
constexpr Finish walnut { Colour::fromRgb (0x1c0e07), Colour::fromRgb (0x52301b), Colour::fromRgb (0x94623a) };
constexpr Finish copper { Colour::fromRgb (0x4a2110), Colour::fromRgb (0xbb7040), Colour::fromRgb (0xffe0bd) };
constexpr Finish jade { Colour::fromRgb (0x08211b), Colour::fromRgb (0x276553), Colour::fromRgb (0xaee0cb) };
constexpr Finish steel { Colour::fromRgb (0x242321), Colour::fromRgb (0x8d897f), Colour::fromRgb (0xfbf8ef) };
constexpr Finish graphite { Colour::fromRgb (0x050505), Colour::fromRgb (0x262626), Colour::fromRgb (0x909090) };

constexpr Finish amberLamp { Colour::fromRgb (0x2e1404), Colour::fromRgb (0xf58a17), Colour::fromRgb (0xffefb5) };
constexpr Finish greenLamp { Colour::fromRgb (0x06240f), Colour::fromRgb (0x3cc470), Colour::fromRgb (0xe0ffd9) };
} // namespace palette

} // namespace artwork
