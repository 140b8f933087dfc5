/*
 * Draws the maker's name with its quill, and the cogwheel, each as a normal and a pressed frame in
 * one filmstrip. Both frames cover the same box and run through the same drawing code, so they
 * differ in colour alone. Shapes are placed in the panel's coordinates, which the canvas shifts to
 * the box's corner.
 */
#include "BottomBar.h"

#include "Layout.h"

#include <algorithm>

namespace artwork
{
namespace
{
constexpr auto normalColour = palette::champagne.body;
constexpr auto pressedColour = palette::amberLamp.at (0.65);

void drawQuill (Canvas& canvas, Point nib, Colour colour)
{
    const auto base = nib.moved (3.0, -4.0);
    const auto tip = nib.moved (16.0, -17.0);

    canvas.moveTo (base)
        .curveTo (nib.moved (3.0, -11.0), nib.moved (9.0, -16.0), tip)
        .curveTo (nib.moved (14.5, -10.0), nib.moved (10.5, -4.5), base)
        .fill (colour);

    // The shaft is cut out of the vane in the bar's own black.
    canvas.moveTo (base)
        .curveTo (nib.moved (5.0, -7.0), nib.moved (8.0, -10.0), nib.moved (11.5, -13.0))
        .stroke (palette::black, 0.8);
    // Drawn last and a little past the base, so that it covers the start of the black shaft.
    canvas.line (nib, base.moved (0.4, -0.5)).stroke (colour, 1.2);
}

std::vector<Point> cogOutline (Point centre)
{
    constexpr int numTeeth = 8;
    constexpr int numPoints = numTeeth * 24;
    constexpr double pitchRadius = 6.7;
    constexpr double halfToothHeight = 1.1;
    std::vector<Point> points;

    for (int i = 0; i < numPoints; ++i)
    {
        const auto angle = fullTurn * i / numPoints;
        // Doubling the cosine before clamping it flattens the tips and the gaps. Of the 24 points
        // per tooth, point 0 has 2, cut to 1, and so a radius of 7.8; point 6 has 0 and 6.7; point
        // 12 has -2, cut to -1, and 5.6.
        const auto tooth = std::clamp (2.0 * std::cos (angle * numTeeth), -1.0, 1.0);
        points.push_back (centre.towards (angle, pitchRadius + halfToothHeight * tooth));
    }

    return points;
}
} // namespace

Canvas drawBanner (const Fonts& fonts)
{
    constexpr Point nib { layout::banner.x + 17.0, layout::banner.y + 21.0 };
    std::vector<Canvas> frames;

    for (const auto& [quill, name] :
         { std::pair (palette::copper.at (0.65), normalColour), std::pair (pressedColour, pressedColour) })
    {
        auto& canvas = frames.emplace_back (layout::banner);
        drawQuill (canvas, nib, quill);
        fonts.semibold.outline (canvas, "Quillfen", nib.moved (22.0, -3.0), { 16.0, Align::left, 0.6 }).fill (name);
    }

    return Canvas::filmstrip (frames);
}

Canvas drawSettingsButton()
{
    constexpr auto centre = layout::settingsButton.centre();
    std::vector<Canvas> frames;

    for (const auto colour : { normalColour, pressedColour })
    {
        auto& canvas = frames.emplace_back (layout::settingsButton);
        canvas.polyline (cogOutline (centre)).fill (colour);
        // Erased after the fill, not painted over it, so that the bar shows through the hole.
        canvas.circle (centre, 2.8).erase();
    }

    return Canvas::filmstrip (frames);
}

} // namespace artwork
