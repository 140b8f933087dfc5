/*
 * Creates Cairo patterns and gives each to a Paint, which owns it and destroys it with itself. The
 * two box gradients go through linear, and the constructor adds whatever colour stops there are.
 * Cairo has no gradient that follows an angle, so conical builds a mesh out of thin wedges, using
 * the position of a Stop to carry an angle.
 */
#include "Paint.h"

namespace artwork
{
namespace
{
void setCornerColour (cairo_pattern_t* mesh, unsigned int corner, Colour colour)
{
    cairo_mesh_pattern_set_corner_color_rgba (mesh, corner, colour.red, colour.green, colour.blue, colour.alpha);
}

// A patch has four corners and a wedge three, so the centre serves as both corner 0 and corner 3.
// Corners 0 and 1 take the colour of the first edge and 2 and 3 that of the second, which makes
// the colour depend on the angle and not on the distance.
void addWedge (cairo_pattern_t* mesh, Point centre, Paint::Stop from, Paint::Stop to, double radius)
{
    cairo_mesh_pattern_begin_patch (mesh);
    cairo_mesh_pattern_move_to (mesh, centre.x, centre.y);

    for (const auto corner : { centre.towards (from.position, radius), centre.towards (to.position, radius), centre })
        cairo_mesh_pattern_line_to (mesh, corner.x, corner.y);

    setCornerColour (mesh, 0, from.colour);
    setCornerColour (mesh, 1, from.colour);
    setCornerColour (mesh, 2, to.colour);
    setCornerColour (mesh, 3, to.colour);
    cairo_mesh_pattern_end_patch (mesh);
}
} // namespace

Paint::Paint (cairo_pattern_t* patternToOwn, Stops stops) : pattern (patternToOwn, cairo_pattern_destroy)
{
    // Solid and mesh patterns come with no stops, since Cairo puts a pattern that is not a
    // gradient into an error state when it is given one.
    for (const auto& [position, colour] : stops)
        cairo_pattern_add_color_stop_rgba (get(), position, colour.red, colour.green, colour.blue, colour.alpha);
}

Paint Paint::solid (Colour colour)
{
    return Paint (cairo_pattern_create_rgba (colour.red, colour.green, colour.blue, colour.alpha));
}

Paint Paint::linear (Point from, Point to, Stops stops)
{
    return Paint (cairo_pattern_create_linear (from.x, from.y, to.x, to.y), stops);
}

Paint Paint::downwards (Box box, Stops stops)
{
    return linear ({ box.x, box.y }, { box.x, box.bottom() }, stops);
}

Paint Paint::across (Box box, Stops stops)
{
    return linear ({ box.x, box.y }, { box.right(), box.y }, stops);
}

Paint Paint::radial (Point centre, double radius, Stops stops)
{
    return Paint (cairo_pattern_create_radial (centre.x, centre.y, 0.0, centre.x, centre.y, radius), stops);
}

Paint Paint::conical (Point centre, double radius, const ColourAtAngle& colourAt)
{
    constexpr int numWedges = 360;

    // A mesh has no smooth edge, so it reaches past the shape that is filled with it.
    constexpr double overlap = 1.5;

    Paint paint (cairo_pattern_create_mesh());

    for (int wedge = 0; wedge < numWedges; ++wedge)
    {
        // Each wedge spans one degree, and neighbours compute their shared edge with the same sum,
        // so they meet exactly. The colours at zero and at a full turn must agree, or a seam
        // shows.
        const auto from = fullTurn * wedge / numWedges;
        const auto to = fullTurn * (wedge + 1) / numWedges;
        addWedge (paint.get(), centre, { from, colourAt (from) }, { to, colourAt (to) }, radius + overlap);
    }

    return paint;
}

} // namespace artwork
