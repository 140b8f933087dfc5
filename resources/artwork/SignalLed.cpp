/*
 * Draws the signal LED once for each brightness and joins the pictures into a filmstrip. The bezel
 * and the glint are the same in each frame, while the level, from 0 to 1, drives the lens and the
 * halo. Within a frame the parts are painted from back to front, so the halo spreads over the
 * bezel and the glint stays on top of both.
 */
#include "SignalLed.h"

#include "Layout.h"
#include "Lighting.h"

namespace artwork
{
namespace
{
constexpr int numFrames = 15;
constexpr auto centre = layout::signalLed.centre();
constexpr auto lamp = palette::amberLamp;

constexpr double lensRadius = 5.2;
constexpr double bezelRadius = 7.6;

// Short of the frame's edge, so that scaling cannot bleed one frame into the next.
constexpr double haloRadius = 10.0;

void drawBezel (Canvas& canvas)
{
    lighting::castShadow (canvas, centre, bezelRadius, 1.2, 0.8);
    canvas.circle (centre, bezelRadius).fill (lighting::raisedRim (centre, bezelRadius, palette::steel));
    // One unit smaller than the raised rim, so that the outer ring seems to rise and the inner one
    // to fall towards the lens.
    canvas.circle (centre, bezelRadius - 1.0).fill (lighting::sunkenRim (centre, bezelRadius, palette::steel));
    canvas.circle (centre, lensRadius + 0.5).fill (palette::black);
}

void drawLens (Canvas& canvas, double level)
{
    canvas.circle (centre, lensRadius)
        .fill (Paint::radial (centre, lensRadius,
                              { { 0.0, lamp.at (interpolate (0.06, 1.0, level)) },
                                { 0.45, lamp.at (interpolate (0.04, 0.88, level)) },
                                { 1.0, lamp.at (interpolate (0.0, 0.5, level)) } }));
}

void drawHalo (Canvas& canvas, double level)
{
    const auto light = lamp.at (0.6);

    // The glow is a ring: nothing inside a radius of 3, strongest at 5.5, just outside the lens,
    // and gone at 10. Squaring the level holds it back at first, so half level gives an alpha of
    // 0.175 against 0.7 at full.
    canvas.circle (centre, haloRadius)
        .fill (Paint::radial (centre, haloRadius,
                              { { 0.3, light.withAlpha (0.0) },
                                { 0.55, light.withAlpha (0.7 * level * level) },
                                { 1.0, light.withAlpha (0.0) } }));
}

void drawGlint (Canvas& canvas)
{
    constexpr double radius = 1.8;
    // The glint's centre is 2.6 from the middle, and with its radius of 1.8 it reaches 4.4, which
    // keeps it inside the lens.
    const auto glint = centre.towards (lighting::lampAngle, lensRadius * 0.5);

    canvas.circle (glint, radius)
        .fill (Paint::radial (glint, radius,
                              { { 0.2, palette::white.withAlpha (0.65) }, { 1.0, palette::white.withAlpha (0.0) } }));
}
} // namespace

Canvas drawSignalLed()
{
    std::vector<Canvas> frames;

    for (int frame = 0; frame < numFrames; ++frame)
    {
        // Dividing by 14.0 makes the first frame exactly 0, the middle one 0.5 and the last
        // exactly 1.
        const auto level = frame / (numFrames - 1.0);
        // The reference is good until the next emplace_back, which may move the frames.
        auto& canvas = frames.emplace_back (layout::signalLed);

        drawBezel (canvas);
        drawLens (canvas, level);
        drawHalo (canvas, level);
        drawGlint (canvas);
    }

    return Canvas::filmstrip (frames);
}

} // namespace artwork
