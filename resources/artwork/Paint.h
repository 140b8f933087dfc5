#pragma once

#include "Palette.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace artwork
{

/** What a shape is filled or stroked with: a colour or a gradient. */
class Paint
{
public:
    struct Stop
    {
        double position = 0.0;
        Colour colour;
    };

    using Stops = std::initializer_list<Stop>;
    using ColourAtAngle = std::function<Colour (double)>;

    static Paint solid (Colour colour);
    static Paint linear (Point from, Point to, Stops stops);
    static Paint downwards (Box box, Stops stops);
    static Paint across (Box box, Stops stops);
    static Paint radial (Point centre, double radius, Stops stops);

    /** A colour that changes round a centre, as it does on anything turned on a lathe. */
    static Paint conical (Point centre, double radius, const ColourAtAngle& colourAt);

    [[nodiscard]] cairo_pattern_t* get() const { return pattern.get(); }

private:
    explicit Paint (cairo_pattern_t* patternToOwn, Stops stops = {});

    std::unique_ptr<cairo_pattern_t, decltype (&cairo_pattern_destroy)> pattern;
};

} // namespace artwork
