/*
 * Lays out a window of fixed size, the artwork above a bottom bar, and ties added knobs and
 * buttons to the processor's parameters. The artwork decides that size, so the constructor loads
 * it first; setBounds then triggers resized, which places even the children that are added
 * afterwards. Each control keeps its parameter's ID as its component ID, by which the destructor
 * and getControlParameterIndex find the parameter again. The timer callback passes the DSP's
 * levels on to the meters and LEDs.
 */
#include "editor/BaseEditor.h"

#include "editor/Resources.h"

#include <ProductInfo.h>

namespace QFN
{
namespace
{

/** The artwork is stored at twice its size, to stay sharp at 200 %. */
constexpr int artworkScale = 2;

/** At rest and pressed. */
constexpr int numButtonFrames = 2;

} // namespace

BaseEditor::BaseEditor (BaseProcessor& processorToEdit)
    : AudioProcessorEditor (processorToEdit),
      processor (processorToEdit)
{
    setOpaque (true);
    addBackground();
    addBottomBar();
    addAboutPanel();
}

BaseEditor::~BaseEditor()
{
    // Needs the knobs and their drag state, so it runs before anything is torn down.
    endUnfinishedDrags();
    meters.clear();
    leds.clear();
}

void BaseEditor::addBackground()
{
    const auto artwork = loadProductImage ("Background_png");
    // Whole division drops an odd pixel: 1401 across gives 700. Both sizes must be set before
    // setBounds, since resized reads them.
    baseWidth = artwork.getWidth() / artworkScale;
    baseHeight = artwork.getHeight() / artworkScale + bottomBarHeight;
    setBounds (0, 0, baseWidth, baseHeight);

    addAndMakeVisible (background);
    background.addMouseListener (this, true);
    background.setImage (artwork);
}

void BaseEditor::addBottomBar()
{
    addAndMakeVisible (banner);
    banner.setImage (loadSharedImage ("banner_png"), numButtonFrames);
    banner.onClick = openHomePage;

    addAndMakeVisible (presetManager);

    addAndMakeVisible (settingsButton);
    settingsButton.setImage (loadSharedImage ("settings_png"), numButtonFrames);
    settingsButton.onClick = [this] { showSettingsMenu(); };
}

void BaseEditor::addAboutPanel()
{
    aboutHotspot.setBounds (115, 105, 75, 75);
    addAndMakeVisible (aboutHotspot);
    aboutHotspot.onClick = [this] { showAbout(); };

    addAndMakeVisible (about);
    about.toBack();
}

/** A knob that goes in the middle of a drag never ends its gesture, and the host would take the
    parameter for touched from then on.
*/
void BaseEditor::endUnfinishedDrags()
{
    // The thumb is -1 when nothing is dragged, and 0 is already a valid one.
    for (const auto* knob : knobs)
        if (knob->getThumbBeingDragged() >= 0)
            if (auto* parameter = processor.apvts.getParameter (knob->getComponentID()))
                parameter->endChangeGesture();
}

//==============================================================================
void BaseEditor::addKnob (std::unique_ptr<juce::Slider> knob, int index)
{
    const auto& id = processor.parameterIDs[index];
    auto& added = *knobs.add (std::move (knob));

    addAndMakeVisible (added);
    added.setComponentID (id);
    knobAttachments.add (
        std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (processor.apvts, id, added));
}

void BaseEditor::addButton (std::unique_ptr<juce::Button> button, int index)
{
    const auto& id = processor.parameterIDs[index];
    auto& added = *buttons.add (std::move (button));

    addAndMakeVisible (added);
    added.setComponentID (id);
    buttonAttachments.add (
        std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (processor.apvts, id, added));
}

int BaseEditor::getControlParameterIndex (juce::Component& control)
{
    const auto* parameter = processor.apvts.getParameter (control.getComponentID());
    // This is the host's numbering, which may differ from the index that addKnob takes. A
    // component without a parameter's ID gives -1.
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

//==============================================================================
void BaseEditor::openHomePage()
{
    juce::URL (ProductInfo::homePage).launchInDefaultBrowser();
}

void BaseEditor::showSettingsMenu()
{
    menu.show();
}

void BaseEditor::showAbout()
{
    about.toFront (true);
}

void BaseEditor::mouseUp (const juce::MouseEvent& event)
{
    // The event of a release still carries the button let go. Clicks on the artwork arrive through
    // the listener set in addBackground.
    if (event.mods.isRightButtonDown())
        showSettingsMenu();
}

void BaseEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

// Correcting the size calls this method again from within; the inner call finds the size already
// right, which ends the recursion.
void BaseEditor::resized()
{
    // Whatever size the host may have asked for.
    setBounds (0, 0, baseWidth, baseHeight);

    const auto barTop = baseHeight - bottomBarHeight;

    background.setBounds (0, 0, baseWidth, barTop);
    banner.setBounds (2, barTop + 2, 171, 27);
    presetManager.setBounds (baseWidth - 500, barTop + 1, 120, 20);
    settingsButton.setBounds (baseWidth - 46, barTop + 1, 23, 27);
    // Matching the artwork's bounds keeps the bottom bar uncovered while the panel is in front.
    about.setBounds (background.getBounds());
}

void BaseEditor::timerCallback()
{
    for (const auto& [index, meter] : meters)
        meter->setValue (processor.dsp->getMeterLevel (index));

    // A level of 0.99 leaves the LED dark. For meter 0 of OstrelDsp, 1 is full scale.
    for (const auto& [index, led] : leds)
        led->setLit (processor.dsp->getMeterLevel (index) >= 1.0);
}

} // namespace QFN
