/*
 * Wraps a Cairo image in chainable calls: shapes add to the current path, and fill(), stroke() or
 * erase() paints it and uses it up, so an outline after a fill needs its path again. Lengths are
 * in layout units, which the constructors that take a box scale to pixels. Cairo holds on to an
 * error and ignores later drawing, so failures surface when filmstrip() or save() checks for them.
 */
#include "Canvas.h"

#include "Layout.h"

#include <stdexcept>

namespace artwork
{
namespace
{
constexpr double quarterTurn = pi / 2.0;

int toPixels (double length)
{
    return static_cast<int> (std::lround (length * layout::pixelDensity));
}

cairo_t* createContext (int pixelsWide, int pixelsHigh)
{
    auto* surface = cairo_image_surface_create (CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
    auto* context = cairo_create (surface);
    cairo_surface_destroy (surface); // The context keeps its own reference.
    return context;
}

void throwOnFailure (cairo_status_t status, const std::string& what)
{
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error ("could not " + what + ": " + cairo_status_to_string (status));
}
} // namespace

Canvas::Canvas (int pixelsWide, int pixelsHigh) : context (createContext (pixelsWide, pixelsHigh), cairo_destroy)
{
    cairo_set_line_cap (get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join (get(), CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas (Box bounds) : Canvas (bounds, toPixels (bounds.width), toPixels (bounds.height)) {}

Canvas::Canvas (Box bounds, int pixelsWide, int pixelsHigh) : Canvas (pixelsWide, pixelsHigh)
{
    // Taken from the rounded pixel size, so that the bounds fill the image exactly: at a density
    // of 2, 10.3 units become 21 pixels and the scale 21 / 10.3. Cairo applies the later call
    // first, so points are shifted, then scaled.
    cairo_scale (get(), pixelsWide / bounds.width, pixelsHigh / bounds.height);
    cairo_translate (get(), -bounds.x, -bounds.y);
}

// Fills the strip row by row: with two columns, index 3 goes to column 1 of row 1. It needs at
// least one frame, all of one size, and a multiple of numColumns, or the last row is cut off.
Canvas Canvas::filmstrip (const std::vector<Canvas>& frames, int numColumns)
{
    const auto width = cairo_image_surface_get_width (frames.front().surface());
    const auto height = cairo_image_surface_get_height (frames.front().surface());
    Canvas strip (width * numColumns, height * static_cast<int> (frames.size()) / numColumns);
    int index = 0;

    for (const auto& frame : frames)
    {
        throwOnFailure (cairo_status (frame.get()), "draw a frame");

        const auto left = width * (index % numColumns);
        const auto top = height * (index / numColumns);
        cairo_set_source_surface (strip.get(), frame.surface(), left, top);
        cairo_paint (strip.get());
        ++index;
    }

    return strip;
}

Canvas& Canvas::circle (Point centre, double radius)
{
    return arc (centre, radius, 0.0, fullTurn);
}

// An angle of 0 is at the top, and angles grow clockwise. Without the new sub-path, Cairo would
// draw a line from the current point to the arc.
Canvas& Canvas::arc (Point centre, double radius, double fromAngle, double toAngle)
{
    // Cairo's angles start at 3 o'clock.
    cairo_new_sub_path (get());
    cairo_arc (get(), centre.x, centre.y, radius, fromAngle - quarterTurn, toAngle - quarterTurn);
    return *this;
}

Canvas& Canvas::rectangle (Box box)
{
    cairo_rectangle (get(), box.x, box.y, box.width, box.height);
    return *this;
}

Canvas& Canvas::roundedRectangle (Box box, double cornerRadius)
{
    // The centres of the corner arcs: a 100 by 40 box with radius 10 has them at 10 and 90 across,
    // 10 and 30 down. Cairo adds the straight sides between arcs.
    const auto centres = box.expanded (-cornerRadius);

    cairo_new_sub_path (get());
    cairo_arc (get(), centres.right(), centres.y, cornerRadius, -quarterTurn, 0.0);
    cairo_arc (get(), centres.right(), centres.bottom(), cornerRadius, 0.0, quarterTurn);
    cairo_arc (get(), centres.x, centres.bottom(), cornerRadius, quarterTurn, pi);
    cairo_arc (get(), centres.x, centres.y, cornerRadius, pi, pi + quarterTurn);
    cairo_close_path (get());
    return *this;
}

Canvas& Canvas::line (Point from, Point to)
{
    return polyline ({ from, to });
}

// The path stays open: a stroke leaves its ends apart, while a fill joins them.
Canvas& Canvas::polyline (const std::vector<Point>& points)
{
    cairo_new_sub_path (get());

    for (const auto point : points)
        cairo_line_to (get(), point.x, point.y);

    return *this;
}

Canvas& Canvas::moveTo (Point point)
{
    cairo_move_to (get(), point.x, point.y);
    return *this;
}

Canvas& Canvas::curveTo (Point firstControl, Point secondControl, Point end)
{
    cairo_curve_to (get(), firstControl.x, firstControl.y, secondControl.x, secondControl.y, end.x, end.y);
    return *this;
}

void Canvas::fill (const Paint& paint)
{
    cairo_set_source (get(), paint.get());
    cairo_fill (get());
}

void Canvas::fill (Colour colour)
{
    fill (Paint::solid (colour));
}

void Canvas::stroke (const Paint& paint, double width)
{
    cairo_set_source (get(), paint.get());
    cairo_set_line_width (get(), width);
    cairo_stroke (get());
}

void Canvas::stroke (Colour colour, double width)
{
    stroke (Paint::solid (colour), width);
}

void Canvas::erase()
{
    cairo_set_operator (get(), CAIRO_OPERATOR_CLEAR);
    cairo_fill (get());
    cairo_set_operator (get(), CAIRO_OPERATOR_OVER);
}

// The path becomes the clip and is used up, so draw() starts with an empty one.
void Canvas::clip (const std::function<void()>& draw)
{
    cairo_save (get());
    cairo_clip (get());
    draw();
    cairo_restore (get());
}

void Canvas::fillSoftly (Colour colour, double softness)
{
    // Cairo cannot blur. Ever narrower strokes, each replacing the middle of the one before, give
    // the same fall-off: first outwards from the path, then inwards from it.
    constexpr int numSteps = 32;

    const auto strokeFallOff = [&] (double opacityFarFromPath)
    {
        for (int step = numSteps; step > 0; --step)
        {
            const auto distance = static_cast<double> (step) / numSteps;
            // The path itself gets about 0.5. Half way out, sin 45° = 0.71 makes that 0.15, or
            // 0.85 on the inside.
            const auto opacity = interpolate (0.5, opacityFarFromPath, std::sin (distance * quarterTurn));
            cairo_set_source (get(), Paint::solid (colour.withAlpha (opacity)).get());
            cairo_set_line_width (get(), 2.0 * softness * distance);
            cairo_stroke_preserve (get());
        }
    };

    // The SOURCE operator replaces pixels outright, so it works in a group, away from the picture
    // beneath. Popping the group also undoes the operator and the clip.
    cairo_push_group (get());
    cairo_set_operator (get(), CAIRO_OPERATOR_SOURCE);
    strokeFallOff (0.0);

    // Keeps the inner strokes, which are as wide as the outer ones, from overwriting the fall-off
    // outside the path.
    cairo_clip_preserve (get());
    cairo_set_source (get(), Paint::solid (colour.withAlpha (1.0)).get());
    cairo_paint (get());
    strokeFallOff (1.0);

    // The preserving calls have kept the path, which would otherwise join the next shape.
    cairo_new_path (get());
    cairo_pop_group_to_source (get());
    // The colour's own alpha acts once, on the finished group.
    cairo_paint_with_alpha (get(), colour.alpha);
}

void Canvas::save (const std::filesystem::path& file) const
{
    throwOnFailure (cairo_status (get()), "draw " + file.string());
    std::filesystem::create_directories (file.parent_path());
    throwOnFailure (cairo_surface_write_to_png (surface(), file.c_str()), "write " + file.string());
}

} // namespace artwork
