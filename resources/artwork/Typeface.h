#pragma once

#include "Canvas.h"

#include <hb.h>

#include <string_view>

namespace artwork
{

enum class Align
{
    left,
    centre
};

struct TextStyle
{
    double size = 0.0;
    Align align = Align::left;
    double letterSpacing = 0.0;
};

/** One font file, loaded directly so that the fonts installed on the machine have no say. */
class Typeface
{
public:
    /** Throws if the file is not a readable font. */
    explicit Typeface (const std::filesystem::path& file);

    /** Adds the outlines of a line of UTF-8 text, whose baseline passes through `anchor`, to the canvas's path. */
    Canvas& outline (Canvas& canvas, std::string_view text, Point anchor, TextStyle style) const;

    [[nodiscard]] double widthOf (std::string_view text, TextStyle style) const;

    /** The height of capitals and figures as a proportion of the font size. */
    static constexpr double capHeight = 0.65;

private:
    struct Line
    {
        std::vector<cairo_glyph_t> glyphs;
        double width = 0.0;
    };

    [[nodiscard]] Line layOut (std::string_view text, TextStyle style) const;

    std::unique_ptr<cairo_font_face_t, decltype (&cairo_font_face_destroy)> outlines;

    // Cairo alone does not kern.
    std::unique_ptr<hb_font_t, decltype (&hb_font_destroy)> shaper;
};

/** The weights of Source Sans 3 that the artwork uses. */
struct Fonts
{
    explicit Fonts (const std::filesystem::path& folder);

    Typeface regular;
    Typeface semibold;
    Typeface bold;
};

} // namespace artwork
