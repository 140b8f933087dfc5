#pragma once

#include "Paint.h"

#include <filesystem>
#include <vector>

namespace artwork
{

/** A picture being drawn. Shapes are added to a path, which fill(), stroke() or clip() then uses up. */
class Canvas
{
public:
    /** A transparent picture for something that takes up the given bounds in the window. */
    explicit Canvas (Box bounds);

    /** The same for something whose picture is not simply its bounds at the usual density. */
    Canvas (Box bounds, int pixelsWide, int pixelsHigh);

    /** Joins pictures of one size into a grid, row by row. */
    static Canvas filmstrip (const std::vector<Canvas>& frames, int numColumns = 1);

    Canvas& circle (Point centre, double radius);
    Canvas& arc (Point centre, double radius, double fromAngle, double toAngle);
    Canvas& rectangle (Box box);
    Canvas& roundedRectangle (Box box, double cornerRadius);
    Canvas& line (Point from, Point to);
    Canvas& polyline (const std::vector<Point>& points);
    Canvas& moveTo (Point point);
    Canvas& curveTo (Point firstControl, Point secondControl, Point end);

    void fill (const Paint& paint);
    void fill (Colour colour);
    void stroke (const Paint& paint, double width);
    void stroke (Colour colour, double width);

    /** Makes the inside of the path transparent again. */
    void erase();

    /** Calls `draw` with everything outside the path masked off. */
    void clip (const std::function<void()>& draw);

    /** Fills the path with an edge that fades out over `softness` to either side. */
    void fillSoftly (Colour colour, double softness);

    /** Throws if the file cannot be written, or if anything went wrong while drawing. */
    void save (const std::filesystem::path& file) const;

    [[nodiscard]] cairo_t* get() const { return context.get(); }

private:
    Canvas (int pixelsWide, int pixelsHigh);

    [[nodiscard]] cairo_surface_t* surface() const { return cairo_get_target (get()); }

    std::unique_ptr<cairo_t, decltype (&cairo_destroy)> context;
};

} // namespace artwork
