/*
 * Small value types for positions and rectangles, with the linear interpolation that the drawing
 * code builds on. Operations return new values and leave the original alone.
 */
#pragma once

#include <cmath>

namespace artwork
{

// Lengths are window pixels at 100 %. Angles run clockwise from 12 o'clock, as JUCE's do.

constexpr double pi = 3.14159265358979323846;
constexpr double fullTurn = 2.0 * pi;

constexpr double interpolate (double from, double to, double proportion)
{
    // Proportions are not clamped, so one outside 0 to 1 carries on past the ends.
    return from + (to - from) * proportion;
}

struct Point
{
    double x = 0.0;
    double y = 0.0;

    [[nodiscard]] constexpr Point moved (double right, double down) const { return { x + right, y + down }; }

    [[nodiscard]] Point towards (double angle, double distance) const
    {
        // y grows downwards, hence the minus: angle 0 leads up, and a quarter turn leads right.
        return moved (distance * std::sin (angle), -distance * std::cos (angle));
    }
};

struct Box
{
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    static constexpr Box around (Point middle, double boxWidth, double boxHeight)
    {
        return { middle.x - boxWidth / 2.0, middle.y - boxHeight / 2.0, boxWidth, boxHeight };
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return { x + width / 2.0, y + height / 2.0 }; }
    [[nodiscard]] constexpr Box moved (double across, double down) const
    {
        return { x + across, y + down, width, height };
    }

    [[nodiscard]] constexpr Box expanded (double margin) const
    {
        // The margin goes on both sides, so the centre stays put. A negative margin shrinks the
        // box: -1 turns a width of 10 into 8.
        return around (centre(), width + 2.0 * margin, height + 2.0 * margin);
    }
};

} // namespace artwork
