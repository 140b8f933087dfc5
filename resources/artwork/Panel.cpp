/*
 * Paints the fixed front of the unit in layers, from the enamel at the back to the shading of the
 * outer edges. Each helper draws straight onto the one canvas that drawPanel owns, so the order of
 * the calls decides what covers what. Positions of controls come from the layout header, which
 * keeps labels and vents in line with them. Shadows fall to the right and highlights sit on
 * left-hand edges, so the light seems to come from the left throughout.
 */
#include "Panel.h"

#include "Dials.h"
#include "Layout.h"
#include "Lighting.h"
#include "Logo.h"
#include "Materials.h"

namespace artwork
{
namespace
{
using layout::panel;
using palette::black;
using palette::white;

// These widths centre the LED and the logo on the enamel left between the cheeks and the plate.
constexpr double cheekWidth = 20.0;
// The plate runs from 119 to 681. With a cheek 20 wide, the enamel on the left spans 20 to 119,
// and its middle is at 69.5.
constexpr Box plate { 119.0, 0.0, 562.0, panel.height };

// Sizes and letter spacing are in the panel's own units, like the boxes.
constexpr TextStyle knobLabel { 12.0, Align::centre, 0.9 };
constexpr TextStyle smallLabel { 11.0, Align::centre, 0.9 };
constexpr TextStyle smallPrint { 11.0, Align::centre };

void drawCheek (Canvas& canvas, double left)
{
    const Box cheek { left, 0.0, cheekWidth, panel.height };
    // The stops are fractions of the cheek's width, so the copper highlight at 0.17 lies 3.4 units
    // in from the left. At 0.4 the black is fully transparent and the bare walnut shows.
    const auto roundedEdges = Paint::across (cheek, { { 0.0, black.withAlpha (0.6) },
                                                      { 0.07, black.withAlpha (0.1) },
                                                      { 0.17, palette::paleCopper.withAlpha (0.22) },
                                                      { 0.4, black.withAlpha (0.0) },
                                                      { 0.8, black.withAlpha (0.18) },
                                                      { 1.0, black.withAlpha (0.7) } });

    // The shadow goes down first, grown by 1 and pushed 1.5 to the right, so that the wood then
    // hides all of it but a soft fringe.
    canvas.rectangle (cheek.expanded (1.0).moved (1.5, 0.0)).fillSoftly (black.withAlpha (0.8), 6.0);
    drawWalnut (canvas, cheek);
    canvas.rectangle (cheek).fill (roundedEdges);
}

void drawScrew (Canvas& canvas, Point centre, double socketAngle)
{
    constexpr double radius = 4.0;
    constexpr int numSides = 6;
    const auto spun = [] (double angle) { return palette::steel.at (lighting::onSpunFace (angle)); };

    std::vector<Point> socket;

    // Runs to numSides inclusive, which makes seven points: the last repeats the first and closes
    // the hexagon for the stroke.
    for (int corner = 0; corner <= numSides; ++corner)
        socket.push_back (centre.towards (socketAngle + fullTurn * corner / numSides, 0.52 * radius));

    // The discs shrink from 5.3 to 4.5 to 4, so each leaves a ring of the one before: a sunken
    // rim, a dark gap, then the head.
    canvas.circle (centre, radius + 1.3).fill (lighting::sunkenRim (centre, radius + 1.3, palette::champagne));
    canvas.circle (centre, radius + 0.5).fill (black.withAlpha (0.75));
    canvas.circle (centre, radius).fill (Paint::conical (centre, radius, spun));
    // The stroke is centred on the hexagon's outline, and the fill that follows hides its inner
    // half, leaving a bevel 0.4 wide round the socket.
    canvas.polyline (socket).stroke (lighting::sunkenRim (centre, radius, palette::steel), 0.8);
    canvas.polyline (socket).fill (palette::graphite.at (0.25));
}

void drawPlate (Canvas& canvas)
{
    constexpr double chamferWidth = 1.5;
    constexpr double screwInset = 11.0;
    // A negative expansion shrinks the box, so its corners are the screws' centres: 130 and 670
    // across, and 11 in from the top and bottom.
    const auto screws = plate.expanded (-screwInset);

    // Drawn before the metal, so that only the part that spills onto the enamel remains visible.
    canvas.rectangle (plate.expanded (1.0).moved (1.5, 0.0)).fillSoftly (black.withAlpha (0.85), 5.0);
    drawBrushedMetal (canvas, plate);
    canvas.rectangle ({ plate.x, plate.y, chamferWidth, plate.height }).fill (white.withAlpha (0.6));
    canvas.rectangle ({ plate.right() - chamferWidth, plate.y, chamferWidth, plate.height })
        .fill (black.withAlpha (0.35));

    // The sockets are turned by different angles, as screws tightened by hand would be.
    drawScrew (canvas, { screws.x, screws.y }, 0.2);
    drawScrew (canvas, { screws.right(), screws.y }, 0.9);
    drawScrew (canvas, { screws.x, screws.bottom() }, 0.6);
    drawScrew (canvas, { screws.right(), screws.bottom() }, 0.0);
}

/** Milled lines that part the plate into the three groups of controls. */
void drawGrooves (Canvas& canvas)
{
    // Leaves each large knob in the middle of its field.
    constexpr double fromCentre = 115.0;

    for (const auto x : { panel.centre().x - fromCentre, panel.centre().x + fromCentre })
    {
        // A dark line directly left of a light one reads as a cut: the near wall is in shade and
        // the far wall catches the light. The two meet at x without overlapping.
        canvas.rectangle ({ x - 1.0, plate.y, 1.0, plate.height }).fill (black.withAlpha (0.42));
        canvas.rectangle ({ x, plate.y, 1.0, plate.height }).fill (white.withAlpha (0.55));
    }
}

void drawVents (Canvas& canvas)
{
    constexpr int numSlots = 7;
    constexpr double pitch = 9.5;
    // The slots are 4 high and 9.5 apart, so their centres run from 28 down to 28 + 6 * 9.5 = 85.
    // After the lips take 0.9 on either side, 3.7 units of enamel remain between neighbours.
    constexpr auto topSlot = Box::around ({ layout::signalLed.centre().x, 28.0 }, 56.0, 4.0);
    constexpr double endRadius = topSlot.height / 2.0;

    for (int i = 0; i < numSlots; ++i)
    {
        const auto slot = topSlot.moved (0.0, i * pitch);
        const auto lip = slot.expanded (0.9);

        // The lip is drawn under the slot and shows as a ring 0.9 wide, dark above and pale below,
        // which makes the slot look sunk. Growing the radius by the same 0.9 keeps the ring even
        // round the ends.
        canvas.roundedRectangle (lip, endRadius + 0.9)
            .fill (
                Paint::downwards (lip, { { 0.3, black.withAlpha (0.45) }, { 1.0, palette::sage.withAlpha (0.38) } }));
        canvas.roundedRectangle (slot, endRadius).fill (palette::enamel.dark.mixedWith (black, 0.8));
    }
}

void drawBadge (Canvas& canvas, const Fonts& fonts)
{
    // The three parts are placed relative to one centre, so they move together when the hot spot
    // is moved in the layout.
    constexpr auto centre = layout::aboutHotSpot.centre();

    drawEmblem (canvas, centre.moved (0.0, -28.0), 19.0);
    drawWordmark (canvas, fonts, centre.moved (0.0, 21.0), 27.0, Align::centre);
    fonts.semibold.outline (canvas, "Channel Preamp", centre.moved (0.0, 38.0), smallPrint).fill (palette::paleCopper);
}

void drawLabels (Canvas& canvas, const Fonts& fonts)
{
    // Draws the text twice: a pale copy 0.6 lower, then the ink over it. The sliver of white left
    // below each stroke looks like the lit lower edge of an engraving, so the ink must come
    // second.
    const auto engrave = [&] (const Typeface& typeface, std::string_view text, Point anchor, TextStyle style)
    {
        typeface.outline (canvas, text, anchor.moved (0.0, 0.6), style).fill (white.withAlpha (0.5));
        typeface.outline (canvas, text, anchor, style).fill (palette::ink);
    };

    const auto below = [] (Box control) { return Point { control.centre().x, layout::labelBaseline }; };

    engrave (fonts.bold, "GAIN", below (layout::gainKnob), knobLabel);
    // The trim label has a baseline of its own at 113, where the labels placed by below share one.
    engrave (fonts.bold, "TRIM GAIN", { layout::trimKnob.centre().x, 113.0 }, smallLabel);
    engrave (fonts.bold, "HIGH SHELF GAIN", below (layout::highShelfKnob), knobLabel);
    engrave (fonts.semibold, "High pass", below (layout::highPassSwitch), smallPrint);
    engrave (fonts.semibold, "Phase", below (layout::phaseSwitch), smallPrint);
    engrave (fonts.semibold, "Power", below (layout::powerSwitch), smallPrint);

    for (const auto knob : { layout::gainKnob, layout::highShelfKnob })
        engrave (fonts.semibold, "dB", knob.centre().moved (0.0, 56.0), smallPrint);

    // This label lies on the dark enamel and not on the metal, so it is plain ivory without the
    // engraved look.
    fonts.semibold.outline (canvas, "SIGNAL", { layout::signalLed.centre().x, 145.0 }, smallLabel)
        .fill (palette::ivory);
}

/** The whole front curves away at its top and bottom edges. */
void drawRolledEdges (Canvas& canvas)
{
    constexpr Box top { 0.0, 0.0, panel.width, 3.0 };
    constexpr Box bottom { 0.0, panel.height - 3.5, panel.width, 3.5 };

    // The strip darkens at the very edge, turns to a highlight at 0.35 of its height, about 1 unit
    // down, and fades out by 3 units so that no line shows where it ends.
    canvas.rectangle (top).fill (Paint::downwards (
        top, { { 0.0, black.withAlpha (0.5) }, { 0.35, white.withAlpha (0.3) }, { 1.0, white.withAlpha (0.0) } }));
    canvas.rectangle (bottom).fill (
        Paint::downwards (bottom, { { 0.0, black.withAlpha (0.0) }, { 1.0, black.withAlpha (0.65) } }));
}
} // namespace

Canvas drawPanel (const Fonts& fonts)
{
    Canvas canvas (panel);

    // The order matters from here on. Vents and badge belong to the enamel, the cheeks and the
    // plate then cast their shadows over it, and the grooves, dials and labels need the plate
    // beneath them. The rolled edges come last because they shade wood, enamel and metal alike.
    drawEnamel (canvas, panel);
    drawVents (canvas);
    drawBadge (canvas, fonts);
    drawCheek (canvas, 0.0);
    drawCheek (canvas, panel.width - cheekWidth);
    drawPlate (canvas);
    drawGrooves (canvas);
    drawDials (canvas, fonts);
    drawLabels (canvas, fonts);
    drawRolledEdges (canvas);
    return canvas;
}

} // namespace artwork
