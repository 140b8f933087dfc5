/*
 * A command-line program that draws the pictures and saves them as PNG files in two subfolders of
 * the output folder. main loads the fonts once and lends them to both saving functions. Pictures
 * are written one after another, so an exception ends the run but leaves the files already saved.
 */
#include "About.h"
#include "BottomBar.h"
#include "Knobs.h"
#include "Layout.h"
#include "Panel.h"
#include "SignalLed.h"
#include "Switches.h"

#include <cstdlib>
#include <iostream>

namespace artwork
{
namespace
{
void saveProductPictures (const Fonts& fonts, const std::filesystem::path& folder)
{
    using namespace layout;
    using namespace palette;

    drawPanel (fonts).save (folder / "Background.png");
    drawAbout (fonts).save (folder / "About.png");

    // These take their bounds and radii from the same constants as the bodies on the panel, so the
    // grips line up with them.
    drawKnobFilmstrip (gainKnob, largeKnobRadius).save (folder / "GainKnob.png");
    drawKnobFilmstrip (trimKnob, smallKnobRadius).save (folder / "TrimKnob.png");
    drawKnobFilmstrip (highShelfKnob, largeKnobRadius).save (folder / "HFKnob.png");

    drawSwitch (highPassSwitch, Symbol::highPass, { amberLamp, greenLamp }).save (folder / "ButtonHP.png");
    drawSwitch (phaseSwitch, Symbol::phase, { amberLamp, greenLamp }).save (folder / "ButtonPhase.png");
    drawSwitch (powerSwitch, Symbol::power, { amberLamp }).save (folder / "ButtonIn.png");

    drawSignalLed().save (folder / "SignalLED.png");
}

void saveSharedPictures (const Fonts& fonts, const std::filesystem::path& folder)
{
    drawBanner (fonts).save (folder / "banner.png");
    drawSettingsButton().save (folder / "settings.png");
}
} // namespace
} // namespace artwork

int main (int argc, char* argv[])
{
    // The program's own name counts as one, so 3 means two arguments.
    if (argc != 3)
    {
        std::cerr << "usage: draw-artwork FONT_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }

    try
    {
        // Built inside the try block, so that an exception from loading fonts also ends in a
        // message and a failure code.
        const artwork::Fonts fonts (argv[1]);
        const std::filesystem::path output (argv[2]);

        artwork::saveProductPictures (fonts, output / "product");
        artwork::saveSharedPictures (fonts, output / "shared");
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
