#pragma once

#include "editor/About.h"
#include "editor/controls/ImageButton.h"
#include "editor/controls/Indicator.h"
#include "editor/controls/Meter.h"
#include "editor/controls/TransparentButton.h"
#include "editor/Menu.h"
#include "editor/PresetManager.h"
#include "processor/BaseProcessor.h"

#include <map>
#include <memory>

namespace QFN
{

/** The frame of a product's window: its background, the About panel, the settings menu, and the
    bottom bar with the maker's banner, the program selector and the settings button.

    A product's constructor adds its controls and meters, starts the timer that feeds the meters,
    and loads the menu's settings. The layout is fixed, in units of two pixels of the artwork; the
    size setting scales the window as a whole.
*/
class BaseEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit BaseEditor (BaseProcessor& processorToEdit);
    ~BaseEditor() override;

    /** These show a control and attach it to the parameter with the given index. */
    void addKnob (std::unique_ptr<juce::Slider> knob, int index);
    void addButton (std::unique_ptr<juce::Button> button, int index);

    static void openHomePage();
    void showSettingsMenu();
    void showAbout();

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** The position of a control's parameter in the host's list, or -1. */
    int getControlParameterIndex (juce::Component& control) override;

    void timerCallback() override;

    //==============================================================================
    static constexpr int bottomBarHeight = 29;

    BaseProcessor& processor;
    Menu menu { this };
    int baseWidth = 0;
    int baseHeight = 0;

    juce::ImageComponent background;
    ImageButton settingsButton { {}, {} };
    TransparentButton aboutHotspot;
    ImageButton banner { {}, {} };
    PresetManager presetManager { processor };
    About about;

    // Each list of attachments comes after its controls, so that it is destroyed before them.
    juce::OwnedArray<juce::Slider> knobs;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachments;
    juce::OwnedArray<juce::Button> buttons;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

    /** By the DSP's meter index. */
    std::map<int, std::unique_ptr<Meter>> meters;

    /** Sliders that the product has attached to choice parameters, for the control dump to list. */
    juce::OwnedArray<juce::Slider> choiceSliders;

    /** By the DSP's meter index; each is lit while its level is 1 or more. */
    std::map<int, std::unique_ptr<Indicator>> leds;

private:
    void addBackground();
    void addBottomBar();
    void addAboutPanel();
    void endUnfinishedDrags();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BaseEditor)
};

} // namespace QFN
