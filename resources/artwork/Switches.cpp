/*
 * Draws a push switch as a filmstrip with its off frames first and its lit frames after them. Each
 * frame starts with the well, then gets either a raised graphite key or a pressed, glowing one in
 * the colour of its lamp. Both kinds of key are derived from the same box, so the switch stays in
 * place as the frames change. The symbol is added as a path and stroked by whichever key it sits
 * on.
 */
#include "Switches.h"

namespace artwork
{
namespace
{
using palette::black;
using palette::graphite;
using palette::white;

// The editor cuts frames of this size, which is one row more than twice the switch's height.
constexpr int frameWidth = 100;
// The frame size is fixed whatever bounds a switch is given, so a change to a switch's height in
// the layout must be matched here.
constexpr int frameHeight = 109;

constexpr double cornerRadius = 3.0;

/** The key sits high in its bounds; the name printed below it is part of what can be clicked. */
Box keyWithin (Box bounds)
{
    // The key is 32 by 20 and spans 10.5 to 30.5 below the top of the bounds.
    return Box::around ({ bounds.centre().x, bounds.y + 20.5 }, 32.0, 20.0);
}

// Adds to the canvas's path and paints nothing, so the caller must stroke it straight afterwards,
// in a colour that suits the state of the key.
void addSymbol (Canvas& canvas, Symbol symbol, Point centre)
{
    switch (symbol)
    {
        case Symbol::highPass:
            canvas.moveTo (centre.moved (-7.5, 4.0))
                .curveTo (centre.moved (-4.5, -2.0), centre.moved (-3.5, -3.5), centre.moved (0.5, -3.5))
                .line (centre.moved (0.5, -3.5), centre.moved (7.5, -3.5));
            break;

        case Symbol::phase:
            canvas.circle (centre, 4.2).line (centre.moved (-5.0, 5.0), centre.moved (5.0, -5.0));
            break;

        case Symbol::power:
            // The arc covers 1.56 pi and leaves a gap of 0.44 pi, about 79 degrees, in the ring.
            canvas.arc (centre.moved (0.0, 0.5), 4.6, 0.22 * pi, 1.78 * pi).line (centre.moved (0.0, -5.3), centre);
            break;
    }
}

void drawWell (Canvas& canvas, Box key)
{
    // The chamfer reaches 2.6 beyond the key and the dark gap 1.3, so a band of metal 1.3 wide
    // stays visible. The corner radii grow by the same amounts to keep the bands even round the
    // corners.
    const auto chamfer = key.expanded (2.6);
    const auto& metal = palette::champagne;

    canvas.roundedRectangle (chamfer, cornerRadius + 2.6)
        .fill (Paint::downwards (chamfer,
                                 { { 0.0, metal.dark.mixedWith (black, 0.3) }, { 0.8, metal.body }, { 1.0, white } }));
    canvas.roundedRectangle (key.expanded (1.3), cornerRadius + 1.3).fill (graphite.dark);
}

void drawRaisedKey (Canvas& canvas, Box key, Symbol symbol)
{
    // The face is 1.6 smaller on each side and raised by 0.7, which leaves 0.9 of the key showing
    // above it and 2.3 below. The deeper lower side makes the key stand out of the well.
    const auto face = key.expanded (-1.6).moved (0.0, -0.7);

    canvas.roundedRectangle (key.moved (1.2, 3.0), cornerRadius).fillSoftly (black.withAlpha (0.6), 3.2);
    canvas.roundedRectangle (key, cornerRadius)
        .fill (Paint::downwards (
            key, { { 0.0, graphite.at (0.95) }, { 0.12, graphite.at (0.62) }, { 1.0, graphite.at (0.22) } }));
    canvas.roundedRectangle (face, cornerRadius - 1.0)
        .fill (Paint::downwards (face, { { 0.0, graphite.at (0.44) }, { 1.0, graphite.at (0.62) } }));

    addSymbol (canvas, symbol, face.centre());
    canvas.stroke (palette::champagne.body, 1.4);
}

void drawLitKey (Canvas& canvas, Box key, Symbol symbol, const Finish& lamp)
{
    const auto sides = key.expanded (-0.3);
    // The face moves down here where the raised one moves up, so the key seems to sink as it
    // lights.
    const auto face = key.expanded (-1.8).moved (0.0, 0.3);
    // The face is 28.4 wide, which gives the glow a radius of about 17.6. The face's corners are
    // about 16.4 from its centre, so the gradient is still changing when it gets there and no flat
    // patch shows.
    const auto glow = Paint::radial (face.centre(), face.width * 0.62,
                                     { { 0.0, lamp.bright }, { 0.45, lamp.at (0.8) }, { 1.0, lamp.at (0.52) } });

    // The light that spills into the well is painted first, so that the key covers its middle.
    canvas.roundedRectangle (key.expanded (2.0), cornerRadius + 2.0).fillSoftly (lamp.body.withAlpha (0.36), 4.5);
    canvas.roundedRectangle (sides, cornerRadius)
        .fill (Paint::downwards (sides, { { 0.0, lamp.at (0.26) }, { 0.2, lamp.at (0.44) }, { 1.0, lamp.at (0.42) } }));
    canvas.roundedRectangle (face, cornerRadius - 1.0).fill (glow);
    canvas.roundedRectangle (face, cornerRadius - 1.0).stroke (lamp.bright.withAlpha (0.45), 0.5);

    addSymbol (canvas, symbol, face.centre());
    canvas.stroke (lamp.dark, 1.6);
}
} // namespace

Canvas drawSwitch (Box bounds, Symbol symbol, const std::vector<Finish>& lamps)
{
    const auto key = keyWithin (bounds);
    std::vector<Canvas> frames;

    // The lamps form the inner loop because the filmstrip is given their number as its columns.
    // Two lamps give off A, off B, on A, on B. The off frames look the same in each column but are
    // still needed to fill the grid.
    for (const auto isOn : { false, true })
    {
        for (const auto& lamp : lamps)
        {
            auto& canvas = frames.emplace_back (bounds, frameWidth, frameHeight);
            drawWell (canvas, key);

            if (isOn)
                drawLitKey (canvas, key, symbol, lamp);
            else
                drawRaisedKey (canvas, key, symbol);
        }
    }

    return Canvas::filmstrip (frames, static_cast<int> (lamps.size()));
}

} // namespace artwork
