/*
 * Paints enamel, brushed metal and walnut over a given rectangle. A base colour or gradient goes
 * down first, followed by many faint random marks, clipped because they can stray over the edges.
 * The marks come from a Scatter that each helper creates for itself, seeded by the area's right
 * edge, so a rerun with the same area repeats the pattern. Adding, removing or reordering draws
 * from a Scatter changes the marks after that point.
 */
#include "Materials.h"

#include <random>

namespace artwork
{
namespace
{
using palette::black;
using palette::white;

/** The same numbers everywhere: the standard fixes the engine's output, but not the distributions'. */
class Scatter
{
public:
    /** Seeded from the position, so that two pieces of one material differ. */
    explicit Scatter (Box area) : engine (static_cast<std::mt19937::result_type> (area.right())) {}

    // Uses up one engine number per call. Both ends can occur, as the engine's range runs from 0
    // to its max() inclusive.
    double between (double low, double high)
    {
        return interpolate (low, high, static_cast<double> (engine()) / static_cast<double> (std::mt19937::max()));
    }

    // Braces guarantee that x is drawn before y; ordinary function arguments would leave the order
    // to the compiler.
    Point within (Box area) { return { between (area.x, area.right()), between (area.y, area.bottom()) }; }

private:
    std::mt19937 engine;
};

int countFor (Box area, double perSquarePixel)
{
    // Rounds down, so an area too small for one mark gets none: 5 square pixels at 0.7 give 3.
    return static_cast<int> (area.width * area.height * perSquarePixel);
}

void drawPebbles (Canvas& canvas, Box area)
{
    Scatter scatter (area);

    for (auto remaining = countFor (area, 0.7); remaining > 0; --remaining)
    {
        const auto centre = scatter.within (area);
        const auto radius = scatter.between (0.3, 0.75);
        // The dark disc lies slightly below and to the right, as a shadow. Both are nearly
        // transparent, and the texture builds up where many overlap.
        canvas.circle (centre.moved (0.2, 0.5), radius).fill (black.withAlpha (0.09));
        canvas.circle (centre, radius).fill (palette::sage.withAlpha (0.028));
    }
}

void drawScratches (Canvas& canvas, Box area)
{
    constexpr double longestReach = 70.0;
    // Widened so that scratches centred outside the area can still reach into it; otherwise they
    // would thin out towards the left and right edges. The count uses the wider box too, which
    // keeps the density the same.
    const auto scratched = Box::around (area.centre(), area.width + 2.0 * longestReach, area.height);
    Scatter scatter (area);

    for (auto remaining = countFor (scratched, 0.12); remaining > 0; --remaining)
    {
        const auto middle = scatter.within (scratched);
        // The random number is half the length, so scratches are 16 to 140 long.
        const auto scratch = Box::around (middle, 2.0 * scatter.between (8.0, longestReach), 0.4);
        const auto tone = remaining % 2 == 0 ? white : palette::champagne.dark.mixedWith (black, 0.25);
        const auto deepest = tone.withAlpha (scatter.between (0.02, 0.12));
        const auto faded = tone.withAlpha (0.0);
        canvas.rectangle (scratch).fill (Paint::across (scratch, { { 0.0, faded }, { 0.5, deepest }, { 1.0, faded } }));
    }
}

void drawGrowthRings (Canvas& canvas, Box area)
{
    // A fixed number, unlike the counts for other marks, so a wider area has its rings further
    // apart.
    constexpr int numRings = 110;
    constexpr int numPoints = 48;
    constexpr double sway = 2.2;
    Scatter scatter (area);

    for (int ring = 0; ring < numRings; ++ring)
    {
        // Starting up to 4.4 outside lets rings sway in over the edges, as the bends add up to at
        // most 2.7.
        const auto x = scatter.between (area.x - 2.0 * sway, area.right() + 2.0 * sway);
        std::vector<Point> points;

        // The bends depend on x only gently, which keeps neighbouring rings side by side.
        for (int i = 0; i <= numPoints; ++i)
        {
            const auto y = area.y + area.height * i / numPoints;
            points.push_back ({ x + sway * std::sin (y / 37.0 + x / 9.0) + 0.5 * std::sin (y / 11.0 + x / 4.0), y });
        }

        const auto tone = ring % 3 == 0 ? palette::walnut.bright : palette::walnut.dark;
        // Drawn in a statement of its own because the order of evaluating stroke()'s arguments is
        // unspecified, and two draws there could swap their numbers.
        const auto opacity = scatter.between (0.08, 0.4);
        canvas.polyline (points).stroke (tone.withAlpha (opacity), scatter.between (0.2, 0.9));
    }
}

void drawPores (Canvas& canvas, Box area)
{
    Scatter scatter (area);

    for (auto remaining = countFor (area, 0.12); remaining > 0; --remaining)
    {
        const auto top = scatter.within (area);
        // A pore runs down from its random point and may pass the lower edge, where the caller's
        // clip cuts it off.
        canvas.line (top, top.moved (0.0, scatter.between (0.8, 4.0))).stroke (black.withAlpha (0.25), 0.3);
    }
}
} // namespace

void drawEnamel (Canvas& canvas, Box area)
{
    const auto& enamel = palette::enamel;
    const auto sheen =
        Paint::downwards (area, { { 0.0, enamel.at (0.78) }, { 0.4, enamel.body }, { 1.0, enamel.at (0.22) } });

    canvas.rectangle (area).fill (sheen);
    // The rectangle is added again because fill() has used up the path.
    canvas.rectangle (area).clip ([&] { drawPebbles (canvas, area); });
}

void drawBrushedMetal (Canvas& canvas, Box area)
{
    const auto& metal = palette::champagne;

    // Brushing stretches reflections at right angles to itself, into upright bands.
    const auto bands = Paint::across (area, { { 0.0, metal.at (0.45) },
                                              { 0.14, metal.at (0.66) },
                                              { 0.3, metal.at (0.9) },
                                              { 0.48, metal.at (0.6) },
                                              { 0.64, metal.at (0.5) },
                                              { 0.8, metal.at (0.7) },
                                              { 1.0, metal.at (0.38) } });
    const auto fallOff = Paint::downwards (area, { { 0.0, black.withAlpha (0.0) }, { 1.0, black.withAlpha (0.11) } });

    canvas.rectangle (area).fill (bands);
    canvas.rectangle (area).clip ([&] { drawScratches (canvas, area); });
    // Comes after the scratches so that it darkens them along with the metal, by up to 11 % at the
    // foot.
    canvas.rectangle (area).fill (fallOff);
}

void drawWalnut (Canvas& canvas, Box area)
{
    canvas.rectangle (area).fill (palette::walnut.at (0.62));
    canvas.rectangle (area).clip ([&] { drawGrowthRings (canvas, area); });
    // Pores go over the rings, so the grain lines do not hide them.
    canvas.rectangle (area).clip ([&] { drawPores (canvas, area); });
}

} // namespace artwork
