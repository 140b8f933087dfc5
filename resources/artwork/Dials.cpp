/*
 * Prints a decibel scale round the three knobs and paints their bodies. A constant Dial per knob
 * holds its centre, range and sizes, and the drawing functions read those values without changing
 * them. Ticks, numbers and the gain knob's coloured band get their angles from
 * layout::pointerAngle, which also turns the pointer in the filmstrips, so a mark and the pointer
 * agree at the same proportion. Painting runs from back to front: band, then scales, then bodies.
 */
#include "Dials.h"

#include "Knobs.h"
#include "Layout.h"

#include <algorithm>
#include <string>

namespace artwork
{
namespace
{
struct Dial
{
    Point centre;
    double knobRadius = 0.0;
    int lowestDecibels = 0;
    int highestDecibels = 0;
    int ticksPerNumber = 0;
    double tickLength = 0.0;
    double numberSize = 0.0;

    // Ticks start a little way off the skirt: for the gain dial at 41 + 0.65 * 6.5 = 45.225 from
    // the centre.
    [[nodiscard]] constexpr double tickRadius() const { return knobRadius + 0.65 * tickLength; }
};

// Each range should divide evenly by numIntervals, because the numbers are whole decibels: (78 -
// 18) / 6 is a step of 10.
constexpr Dial gainDial { layout::gainKnob.centre(), layout::largeKnobRadius, 18, 78, 5, 6.5, 12.0 };
constexpr Dial trimDial { layout::trimKnob.centre(), layout::smallKnobRadius, -30, 30, 2, 4.5, 11.0 };
constexpr Dial highShelfDial { layout::highShelfKnob.centre(), layout::largeKnobRadius, -15, 15, 5, 6.5, 12.0 };

// An even number, so that the neutral setting is numbered, at the top.
constexpr int numIntervals = 6;

std::string numberText (const Dial& dial, int decibels)
{
    auto digits = std::to_string (std::abs (decibels));

    // Signs appear only on scales that reach below zero: 18 on the gain dial stays "18", while 10
    // on the trim dial becomes "+10".
    if (decibels == 0 || dial.lowestDecibels >= 0)
        return digits;

    return (decibels < 0 ? "−" : "+") + digits;
}

void drawTicks (Canvas& canvas, const Dial& dial)
{
    // With 5 ticks per number this is 30, and the loop includes both ends, so 31 ticks are drawn.
    const auto lastTick = numIntervals * dial.ticksPerNumber;

    for (int tick = 0; tick <= lastTick; ++tick)
    {
        const auto isNumbered = tick % dial.ticksPerNumber == 0;
        const auto angle = layout::pointerAngle (static_cast<double> (tick) / lastTick);
        const auto length = dial.tickLength * (isNumbered ? 1.0 : 0.5);

        canvas
            .line (dial.centre.towards (angle, dial.tickRadius()),
                   dial.centre.towards (angle, dial.tickRadius() + length))
            .stroke (palette::ink, isNumbered ? 1.4 : 0.8);
    }
}

/** How far beyond its tick a number's middle must lie for wide and narrow numbers to keep the same gap. */
double clearance (double angle, double width, double height)
{
    constexpr double gap = 3.3;
    // The distance from the middle of a box, enlarged by the gap, to its edge in this direction.
    // Straight up it is height / 2 + 3.3, and sideways width / 2 + 3.3. Sine and cosine are not
    // both zero, so the divisor stays above zero.
    return 1.0
           / std::max (std::abs (std::sin (angle)) / (width / 2.0 + gap),
                       std::abs (std::cos (angle)) / (height / 2.0 + gap));
}

void drawNumbers (Canvas& canvas, const Fonts& fonts, const Dial& dial)
{
    const TextStyle style { dial.numberSize, Align::centre };
    const auto height = style.size * Typeface::capHeight;

    for (int i = 0; i <= numIntervals; ++i)
    {
        // Multiplying before dividing matters in whole numbers: for i = 2 on the trim dial, -30 +
        // 60 * 2 / 6 = -10, whereas 2 / 6 alone would be 0.
        const auto text =
            numberText (dial, dial.lowestDecibels + (dial.highestDecibels - dial.lowestDecibels) * i / numIntervals);
        const auto angle = layout::pointerAngle (static_cast<double> (i) / numIntervals);
        const auto tickEnd = dial.centre.towards (angle, dial.tickRadius() + dial.tickLength);
        const auto middle = tickEnd.towards (angle, clearance (angle, fonts.semibold.widthOf (text, style), height));

        fonts.semibold.outline (canvas, text, middle.moved (0.0, height / 2.0), style).fill (palette::ink);
    }
}

/** A band that swells from unity to full gain, as the harmonics do. */
void drawDriveBand (Canvas& canvas, const Dial& dial)
{
    constexpr int numSteps = 60;
    std::vector<Point> outline;

    const auto addPoint = [&] (int step, double greatestWidth)
    {
        const auto drive = static_cast<double> (step) / numSteps;
        // Drive 0 is the middle of the sweep, at 12 o'clock, and drive 1 is its end.
        const auto angle = layout::pointerAngle (interpolate (0.5, 1.0, drive));
        outline.push_back (dial.centre.towards (angle, dial.tickRadius() - 0.4 + greatestWidth * drive));
    };

    for (int step = 0; step <= numSteps; ++step)
        addPoint (step, 0.0);

    // The way back traces the outer edge and leaves out step 0, where the width is zero and the
    // outline already has its first point.
    for (int step = numSteps; step > 0; --step)
        addPoint (step, dial.tickLength);

    canvas.polyline (outline).fill (palette::rust.mixedWith (palette::amberLamp.body, 0.4));
}
} // namespace

void drawDials (Canvas& canvas, const Fonts& fonts)
{
    drawDriveBand (canvas, gainDial);

    for (const auto& dial : { gainDial, trimDial, highShelfDial })
    {
        drawTicks (canvas, dial);
        drawNumbers (canvas, fonts, dial);
    }

    // The two knobs that a right-button drag links wear the same cap.
    drawKnobBody (canvas, gainDial.centre, gainDial.knobRadius, palette::copper);
    drawKnobBody (canvas, trimDial.centre, trimDial.knobRadius, palette::copper);
    drawKnobBody (canvas, highShelfDial.centre, highShelfDial.knobRadius, palette::jade);
}

} // namespace artwork
