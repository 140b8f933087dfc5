/*
 * Draws the emblem and the wordmark by painting similar shapes over one another, so that only the
 * edges of the lower ones remain visible. The emblem's sizes all scale with its radius, whereas
 * the wordmark's offsets are fixed lengths and look relatively larger on small lettering.
 */
#include "Logo.h"

#include "Lighting.h"

namespace artwork
{
namespace
{
/** A sine with its peaks rounded off, as the transformer leaves it. */
std::vector<Point> saturatedWave (Point centre, double radius)
{
    constexpr int numSteps = 64;
    constexpr double drive = 1.3;
    std::vector<Point> points;

    for (int step = 0; step <= numSteps; ++step)
    {
        const auto x = interpolate (-1.0, 1.0, static_cast<double> (step) / numSteps);
        // x covers one full cycle. As y grows downwards, the left half rises: at x = -0.5 the wave
        // is 0.4 * tanh (1.3), or about 0.34 of the radius, above the centre.
        points.push_back (centre.moved (0.6 * radius * x, 0.4 * radius * std::tanh (drive * std::sin (pi * x))));
    }

    return points;
}
} // namespace

void drawEmblem (Canvas& canvas, Point centre, double radius)
{
    const auto& copper = palette::copper;
    // Not drawn itself: it gives the three vertical gradients a common top and bottom.
    const auto inlay = Box::around (centre, 1.7 * radius, 1.7 * radius);

    lighting::castShadow (canvas, centre, radius, 0.14 * radius, 0.8);
    canvas.circle (centre, radius).fill (lighting::raisedRim (centre, radius, copper));
    canvas.circle (centre, 0.95 * radius)
        .fill (Paint::downwards (inlay, { { 0.0, copper.at (0.85) }, { 1.0, copper.at (0.5) } }));
    // A sunken rim inside the raised one makes the ring look like a lip round a recess; the next
    // disc leaves 0.05 of the radius showing.
    canvas.circle (centre, 0.88 * radius).fill (lighting::sunkenRim (centre, radius, copper));
    canvas.circle (centre, 0.83 * radius)
        .fill (Paint::downwards (inlay, { { 0.0, palette::black }, { 1.0, palette::enamel.at (0.4) } }));
    canvas.polyline (saturatedWave (centre, radius))
        .stroke (Paint::downwards (inlay, { { 0.2, copper.bright }, { 0.8, copper.at (0.55) } }), 0.12 * radius);
}

void drawWordmark (Canvas& canvas, const Fonts& fonts, Point anchor, double size, Align align)
{
    const TextStyle style { size, align, 0.02 * size };
    const auto& metal = palette::champagne;
    const auto top = anchor.moved (0.0, -size * Typeface::capHeight);

    const auto lettersAt = [&] (double right, double down) -> Canvas&
    { return fonts.semibold.outline (canvas, "Ostrel", anchor.moved (right, down), style); };

    // Back to front: soft shadow, dark lower edge, white upper edge, then the face. The face has
    // no offset and must come last, or the edges would cover it.
    lettersAt (0.7, 1.6).fillSoftly (palette::black.withAlpha (0.75), 1.4);
    lettersAt (0.3, 0.7).fill (metal.dark.mixedWith (palette::black, 0.35));
    lettersAt (-0.1, -0.3).fill (palette::white);
    lettersAt (0.0, 0.0).fill (Paint::linear (top, anchor, { { 0.0, metal.bright }, { 1.0, metal.at (0.55) } }));
}

} // namespace artwork
