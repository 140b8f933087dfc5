/*
 * Lays out the preamp's panel on top of the common editor frame. The constructor adds the controls
 * and the LED, places the About parts, and loads the settings last. While the right button is held
 * on the gain or trim knob, a flag in the processor links the two; the knob callbacks set and
 * clear it, and the destructor clears it too.
 */
#include "editor/OstrelEditor.h"

#include "dsp/ParameterIndex.h"
#include "editor/controls/ImageMeter.h"
#include "editor/controls/Knob.h"
#include "editor/controls/Toggle.h"

namespace QFN
{

// Defined here, so that the processor need not know the editor.
juce::AudioProcessorEditor* OstrelProcessor::createEditor()
{
    return new OstrelEditor (*this);
}

OstrelEditor::OstrelEditor (OstrelProcessor& processorToEdit) : BaseEditor (processorToEdit)
{
    addSwitches();
    addKnobs();
    addSignalLed();

    // Over the logo, and in the space that the About picture leaves.
    aboutHotspot.setBounds (680, 37, 100, 100);
    about.versionLabel.setTopLeftPosition (baseWidth - 140, 15);

    // The knob settings are applied to the knobs that exist at this moment, so a knob added after
    // this call would miss them.
    menu.loadSettings();
}

OstrelEditor::~OstrelEditor()
{
    // The window may close in the middle of a right-button drag, whose release then never comes.
    disableGainTrimLink();
}

void OstrelEditor::addSwitches()
{
    // The switches share one row and size. They start 49 pixels apart but are 50 wide, so each
    // overlaps the next by one pixel.
    const auto makeSwitch = [] (const char* resourceName, int x, int numColumns)
    {
        auto toggle = std::make_unique<Toggle> (resourceName, juce::Rectangle (x, 114, 50, 54));
        toggle->inverted = true;
        toggle->setNumColumns (numColumns);
        return toggle;
    };

    addButton (makeSwitch ("ButtonHP_png", 326, 2), ParameterIndex::highPass);
    addButton (makeSwitch ("ButtonPhase_png", 375, 2), ParameterIndex::phase);
    addButton (makeSwitch ("ButtonIn_png", 424, 1), ParameterIndex::power);
}

void OstrelEditor::addKnobs()
{
    const auto makeLinkedKnob = [this] (const char* resourceName, juce::Rectangle<int> bounds)
    {
        auto knob = std::make_unique<Knob> (resourceName, bounds);
        // Either linked knob controls the same flag, so letting go of one ends the link for both.
        knob->onRightMouseDown = [this] { enableGainTrimLink(); };
        knob->onRightMouseUp = [this] { disableGainTrimLink(); };
        return knob;
    };

    addKnob (makeLinkedKnob ("GainKnob_png", { 128, 11, 148, 148 }), ParameterIndex::gain);
    addKnob (std::make_unique<Knob> ("HFKnob_png", juce::Rectangle (525, 11, 148, 148)), ParameterIndex::highShelfGain);
    addKnob (makeLinkedKnob ("TrimKnob_png", { 362, 26, 78, 78 }), ParameterIndex::trimGain);
}

void OstrelEditor::addSignalLed()
{
    constexpr auto meterIndex = 0, numFrames = 15;
    constexpr auto refreshMilliseconds = 41; // about 24 times a second

    meters[meterIndex] = std::make_unique<ImageMeter> ("SignalLED_png", numFrames, juce::Rectangle (59, 107, 22, 22));
    addAndMakeVisible (*meters[meterIndex]);
    startTimer (refreshMilliseconds);
}

void OstrelEditor::enableGainTrimLink()
{
    // The cast is valid because this editor's constructor accepts nothing but an OstrelProcessor.
    static_cast<OstrelProcessor&> (processor).gainTrimLink->enabled = true;
}

void OstrelEditor::disableGainTrimLink()
{
    static_cast<OstrelProcessor&> (processor).gainTrimLink->enabled = false;
}

} // namespace QFN
