/*
 * Paints knobs as stacked discs whose sizes are mostly proportions of the skirt's radius. The body
 * goes straight onto the caller's canvas, while the grip and pointer are drawn on a new
 * transparent canvas for each pointer angle and joined into a strip. The grip has a hole in its
 * middle through which the body's crown and cap show, so both layers need the same centre and
 * radius. Brightness comes from the lighting functions, which is why the grip's highlights stay
 * facing the lamp as its flutes turn.
 */
#include "Knobs.h"

#include "Layout.h"
#include "Lighting.h"

namespace artwork
{
namespace
{
using palette::black;
using palette::graphite;

// 100 steps and both ends. The odd count gives the middle of the sweep a frame of its own, number
// 50.
constexpr int numFrames = 101;

// Few enough that a frame's step is far less than half a flute, or the grip would seem to turn backwards.
constexpr int numFlutes = 20;

// As proportions of the skirt's radius.
constexpr double gripRadius = 0.83;
constexpr double fluteDepth = 0.045;
// Must stay below gripRadius - fluteDepth = 0.785, or the hole in the grip would break through the
// bottoms of the flutes.
constexpr double crownRadius = 0.68;
constexpr double capRadius = 0.6;

struct Knob
{
    Point centre;
    double radius = 0.0;
    double pointerAngle = 0.0;
};

/** The grip's cross-section in one direction. */
struct Flute
{
    double depth = 0.0; ///< From 0 on a ridge to 1 at the bottom of a flute.
    double twist = 0.0; ///< The angle by which the wall is turned from facing straight out.
};

Flute fluteAt (const Knob& knob, double angle)
{
    // The phase is zero at the pointer, which therefore runs along a ridge.
    const auto phase = (angle - knob.pointerAngle) * numFlutes;
    // A flute spans 18 degrees. At 9 degrees from the pointer the phase is pi, which gives depth 1
    // and no twist; at 4.5 degrees the twist is at its greatest, 1.15 radians, and on the flute's
    // other side it has the opposite sign. Without abs, alternate flutes would bulge outwards.
    return { std::abs (std::sin (phase / 2.0)), 1.15 * std::sin (phase) };
}

std::vector<Point> gripOutline (const Knob& knob)
{
    // A multiple of 12 per flute puts points exactly on the ridges and, six points later, on the
    // flute bottoms.
    constexpr int numPoints = numFlutes * 12;
    std::vector<Point> points;

    for (int i = 0; i < numPoints; ++i)
    {
        const auto angle = knob.pointerAngle + fullTurn * i / numPoints;
        points.push_back (
            knob.centre.towards (angle, knob.radius * (gripRadius - fluteDepth * fluteAt (knob, angle).depth)));
    }

    return points;
}

void drawShadow (Canvas& canvas, const Knob& knob)
{
    // A wide, faint shadow for the knob's height, then a tight, dark one where it meets the panel.
    lighting::castShadow (canvas, knob.centre, knob.radius * 0.94, knob.radius * 0.27, 0.42);
    lighting::castShadow (canvas, knob.centre, knob.radius + 0.4, 2.2, 0.6);
}

void drawSkirt (Canvas& canvas, const Knob& knob)
{
    constexpr double edgeWidth = 1.0;
    const auto cone = [] (double angle) { return graphite.at (0.34 + 0.46 * lighting::onSlope (angle)); };

    // Each disc is smaller than the one before and leaves a ring of it showing: 0.4 of black, then
    // 1.0 of lit rim, then the cone.
    canvas.circle (knob.centre, knob.radius).fill (black);
    canvas.circle (knob.centre, knob.radius - 0.4).fill (lighting::raisedRim (knob.centre, knob.radius, graphite));
    canvas.circle (knob.centre, knob.radius - 0.4 - edgeWidth).fill (Paint::conical (knob.centre, knob.radius, cone));
    // The grip's shadow is the same at every angle, so it belongs to the body. It reaches 0.83 +
    // 0.1 + 0.1 = 1.03 of the radius on the side away from the lamp, and the clip keeps it on the
    // skirt.
    canvas.circle (knob.centre, knob.radius)
        .clip ([&] { lighting::castShadow (canvas, knob.centre, knob.radius * gripRadius, knob.radius * 0.1, 0.8); });
}

void drawGrip (Canvas& canvas, const Knob& knob)
{
    const auto wall = [&] (double angle)
    {
        const auto flute = fluteAt (knob, angle);
        return graphite.at (0.14 + 0.86 * lighting::onSlope (angle + flute.twist) * (1.0 - 0.3 * flute.depth));
    };

    const auto outline = gripOutline (knob);
    // The fill that follows covers the inner half of this stroke, leaving a thin dark edge outside
    // the grip.
    canvas.polyline (outline).stroke (black.withAlpha (0.7), 1.0);
    canvas.polyline (outline).fill (Paint::conical (knob.centre, knob.radius * gripRadius, wall));
    canvas.circle (knob.centre, knob.radius * crownRadius).erase();
}

void drawCrown (Canvas& canvas, const Knob& knob)
{
    const auto radius = knob.radius * crownRadius;

    canvas.circle (knob.centre, radius).fill (lighting::raisedRim (knob.centre, radius, graphite));
    canvas.circle (knob.centre, radius - 0.8).fill (graphite.at (0.45));
    canvas.circle (knob.centre, knob.radius * capRadius + 0.6).fill (black);
}

void drawCap (Canvas& canvas, const Knob& knob, const Finish& finish)
{
    const auto radius = knob.radius * capRadius;
    const auto faceRadius = radius * 0.93;
    const auto spun = [&] (double angle) { return finish.at (lighting::onSpunFace (angle)); };

    canvas.circle (knob.centre, radius).fill (lighting::raisedRim (knob.centre, radius, finish));
    canvas.circle (knob.centre, faceRadius).fill (Paint::conical (knob.centre, radius, spun));

    constexpr double groovePitch = 1.3;

    // The grooves stop short of the face's edge: a skirt radius of 41 gives a face of about 22.9,
    // and so 17 grooves.
    for (int groove = 1; groove * groovePitch < faceRadius; ++groove)
        canvas.circle (knob.centre, groove * groovePitch).stroke (finish.dark.withAlpha (0.1), 0.5);
}

void drawPointer (Canvas& canvas, const Knob& knob)
{
    // Grows more slowly than the knob, so the small one keeps a readable pointer: about 2.4 at
    // radius 41 and 2.0 at 23.5.
    const auto width = 1.3 + 0.028 * knob.radius;
    const auto inner = knob.centre.towards (knob.pointerAngle, knob.radius * 0.26);
    const auto outer = knob.centre.towards (knob.pointerAngle, knob.radius - width);

    // The dark channel keeps the pointer clear where it crosses the cap's highlights.
    canvas.line (inner, outer).stroke (black.withAlpha (0.75), width + 1.4);
    canvas.line (inner, outer).stroke (palette::ivory, width);
}
} // namespace

void drawKnobBody (Canvas& canvas, Point centre, double radius, const Finish& cap)
{
    // The pointer angle stays at its default, as none of the four functions below reads it.
    const Knob knob { centre, radius };

    drawShadow (canvas, knob);
    drawSkirt (canvas, knob);
    drawCrown (canvas, knob);
    drawCap (canvas, knob, cap);
}

Canvas drawKnobFilmstrip (Box bounds, double radius)
{
    std::vector<Canvas> frames;

    for (int frame = 0; frame < numFrames; ++frame)
    {
        const Knob knob { bounds.centre(), radius, layout::pointerAngle (frame / (numFrames - 1.0)) };
        // This reference is good only until the next emplace_back, which may move the frames.
        auto& canvas = frames.emplace_back (bounds);

        // The grip must come first: its erase() would otherwise wipe out the pointer inside the
        // crown's radius.
        drawGrip (canvas, knob);
        drawPointer (canvas, knob);
    }

    return Canvas::filmstrip (frames);
}

} // namespace artwork
