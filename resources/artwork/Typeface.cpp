/*
 * Turns text into Cairo paths, with HarfBuzz placing the glyphs and FreeType supplying their
 * outlines. Both libraries read the same font file, so the glyph numbers that layOut gets from one
 * are valid in the other. Drawing and measuring share layOut, so a measured width matches what is
 * drawn.
 */
#include "Typeface.h"

#include <cairo-ft.h>

#include <stdexcept>

namespace artwork
{
namespace
{
/** Never closed: Cairo's caches hold on to the faces until the program ends. */
FT_Library freeType()
{
    static FT_Library library = nullptr;

    if (library == nullptr && FT_Init_FreeType (&library) != 0)
        throw std::runtime_error ("could not start FreeType");

    return library;
}

cairo_font_face_t* loadOutlines (const std::filesystem::path& file)
{
    FT_Face face = nullptr;

    // Index 0 picks the first face in the file.
    if (FT_New_Face (freeType(), file.c_str(), 0, &face) != 0)
        throw std::runtime_error ("could not read the font " + file.string());

    // The editor scales the pictures, so there is no pixel grid worth hinting to.
    return cairo_ft_font_face_create_for_ft_face (face, FT_LOAD_NO_HINTING);
}

// HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the local
// references can be dropped at once. A file that cannot be read raises no error here, but outlines
// is declared before shaper and so loadOutlines has already thrown.
hb_font_t* loadShaper (const std::filesystem::path& file)
{
    auto* blob = hb_blob_create_from_file (file.c_str());
    auto* face = hb_face_create (blob, 0);
    auto* font = hb_font_create (face);
    hb_face_destroy (face);
    hb_blob_destroy (blob);
    return font;
}
} // namespace

Typeface::Typeface (const std::filesystem::path& file)
    : outlines (loadOutlines (file), cairo_font_face_destroy),
      shaper (loadShaper (file), hb_font_destroy)
{
}

Canvas& Typeface::outline (Canvas& canvas, std::string_view text, Point anchor, TextStyle style) const
{
    auto line = layOut (text, style);
    const auto left = style.align == Align::centre ? anchor.x - line.width / 2.0 : anchor.x;

    // layOut starts its line at the origin, so each glyph has to be shifted to the anchor.
    for (auto& glyph : line.glyphs)
    {
        glyph.x += left;
        glyph.y += anchor.y;
    }

    cairo_set_font_face (canvas.get(), outlines.get());
    cairo_set_font_size (canvas.get(), style.size);
    cairo_glyph_path (canvas.get(), line.glyphs.data(), static_cast<int> (line.glyphs.size()));
    return canvas;
}

double Typeface::widthOf (std::string_view text, TextStyle style) const
{
    return layOut (text, style).width;
}

Typeface::Line Typeface::layOut (std::string_view text, TextStyle style) const
{
    const std::unique_ptr<hb_buffer_t, decltype (&hb_buffer_destroy)> buffer (hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8 (buffer.get(), text.data(), static_cast<int> (text.size()), 0, -1);

    // Stated rather than guessed, since the guess consults the locale.
    hb_buffer_set_direction (buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script (buffer.get(), HB_SCRIPT_LATIN);
    hb_shape (shaper.get(), buffer.get(), nullptr, 0);

    unsigned int numGlyphs = 0;
    const auto* infos = hb_buffer_get_glyph_infos (buffer.get(), &numGlyphs);
    const auto* positions = hb_buffer_get_glyph_positions (buffer.get(), nullptr);
    // The shaper's scale is never set, and HarfBuzz then reports advances in font units. In a font
    // with 1000 units to the em, an advance of 600 at size 12 comes to 7.2.
    const auto scale = style.size / hb_face_get_upem (hb_font_get_face (shaper.get()));

    Line line;
    double pen = 0.0;

    for (unsigned int i = 0; i < numGlyphs; ++i)
    {
        // After shaping, codepoint holds a glyph index and no longer a character.
        line.glyphs.push_back ({ infos[i].codepoint, pen, 0.0 });
        // The width is taken before the letter spacing is added, so the last glyph has no gap
        // behind it that would push centred text to the left. Two advances of 7 with a spacing of
        // 0.9 make 14.9, not 15.8. Empty text has no glyphs and a width of 0.
        line.width = pen + positions[i].x_advance * scale;
        pen = line.width + style.letterSpacing;
    }

    return line;
}

Fonts::Fonts (const std::filesystem::path& folder)
    : regular (folder / "SourceSans3-Regular.otf"),
      semibold (folder / "SourceSans3-Semibold.otf"),
      bold (folder / "SourceSans3-Bold.otf")
{
}

} // namespace artwork
