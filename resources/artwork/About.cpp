/*
 * Paints the guide page: a dimmed enamel background, a header strip, and three columns of terms
 * with their explanations. drawAbout() sets the order, which matters because later layers cover
 * earlier ones. The texts and the columns' positions come from guide() as plain data, and
 * drawColumn() lays them out by moving a baseline down the page.
 */
#include "About.h"

#include "Layout.h"
#include "Logo.h"
#include "Materials.h"

namespace artwork
{
namespace
{
constexpr double margin = 20.0;
constexpr double headerBaseline = 28.0;
constexpr double headerHeight = 42.0;
constexpr double firstBaseline = 66.0;
constexpr double lineHeight = 14.5;
constexpr double entryGap = lineHeight; // Keeps the three columns on the same lines.
// Shared by the third column and the closing hint in the header, which therefore line up.
constexpr double mouseColumnLeft = 500.0;
constexpr TextStyle bodyText { 12.5 };

// Holds views, not copies, so the texts must outlive it; the string literals in guide() do.
struct Entry
{
    std::string_view term;
    std::vector<std::string_view> lines;
};

struct Column
{
    double termLeft = 0.0;
    double textLeft = 0.0;
    std::vector<Entry> entries;
};

// The decibel ranges repeat the scales in GainTexts.cpp by hand and have to change with them. The
// 48 dB for unity is the middle of the gain scale, value 0.5.
std::vector<Column> guide()
{
    return {
        { margin,
          112.0,
          { { "Gain",
              { "Drives the preamp into its", "harmonics, and raises the level", "too: 18 to 78 dB, 48 is unity." } },
            { "Trim Gain", { "Output level, ±30 dB." } },
            { "High Shelf Gain", { "Treble tone, ±15 dB." } } } },
        { 296.0,
          356.0,
          { { "High pass", { "Cuts below 80 Hz." } },
            { "Phase", { "Inverts the polarity." } },
            { "Power", { "Preamp in or out." } },
            { "Signal", { "Shows the output level." } } } },
        { mouseColumnLeft,
          578.0,
          { { "Right-drag",
              { "Gain or Trim Gain (right mouse button)", "to move both against each other: the",
                "level stays while the colour changes." } },
            { "Double-click", { "a knob to reset it." } },
            { "Right-click", { "the front panel to open the menu." } } } },
    };
}

void drawHeader (Canvas& canvas, const Fonts& fonts)
{
    constexpr double emblemRadius = 12.0;
    constexpr Box header { 0.0, 0.0, layout::panel.width, headerHeight };

    canvas.rectangle (header).fill (palette::black.withAlpha (0.45));
    canvas.rectangle ({ 0.0, headerHeight, header.width, 1.0 }).fill (palette::copper.body);

    // The centre lies one radius in from the margin, at 20 + 12 = 32, so the circle ends at 44,
    // before the wordmark at 53.
    drawEmblem (canvas, { margin + emblemRadius, header.centre().y }, emblemRadius);
    drawWordmark (canvas, fonts, { 53.0, headerBaseline }, 22.0, Align::left);
    fonts.semibold.outline (canvas, "Channel Preamp by Quillfen", { 124.0, headerBaseline }, bodyText)
        .fill (palette::paleCopper);
    fonts.regular.outline (canvas, "Click anywhere to close", { mouseColumnLeft, headerBaseline }, bodyText)
        .fill (palette::sage);
}

void drawColumn (Canvas& canvas, const Fonts& fonts, const Column& column)
{
    auto baseline = firstBaseline;

    for (const auto& entry : column.entries)
    {
        fonts.semibold.outline (canvas, entry.term, { column.termLeft, baseline }, bodyText).fill (palette::paleCopper);

        for (const auto line : entry.lines)
        {
            fonts.regular.outline (canvas, line, { column.textLeft, baseline }, bodyText).fill (palette::ivory);
            baseline += lineHeight;
        }

        // Gain's three lines take the baselines 66, 80.5 and 95, so Trim Gain starts at 124, level
        // with Power in the next column, which follows two entries of one line.
        baseline += entryGap;
    }
}
} // namespace

Canvas drawAbout (const Fonts& fonts)
{
    Canvas canvas (layout::panel);

    // Dimmed, so that the grain does not compete with the small print.
    drawEnamel (canvas, layout::panel);
    canvas.rectangle (layout::panel).fill (palette::enamel.at (0.2).withAlpha (0.55));

    drawHeader (canvas, fonts);

    for (const auto& column : guide())
        drawColumn (canvas, fonts, column);

    return canvas;
}

} // namespace artwork
