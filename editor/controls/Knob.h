#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace QFN
{

/** A rotary slider drawn from a filmstrip of 101 rows, the minimum at the top.
    It always draws at the size that it was made with.
*/
class Knob final : public juce::Slider
{
public:
    /** Takes the filmstrip from the product's resources. */
    Knob (const juce::String& resourceName, juce::Rectangle<int> bounds);
    ~Knob() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    double snapValue (double attemptedValue, DragMode dragMode) override;

    /** The right button drags like the left one. These are called before the drag starts and ends. */
    std::function<void()> onRightMouseDown, onRightMouseUp;

    /** With snapping on, a value up to snapThresholds[i] becomes snapValues[i], and one above them
        all becomes 1. The thresholds ascend.
    */
    bool snapEnabled = false;
    std::vector<double> snapValues, snapThresholds;

    /** Keeps alive a look-and-feel that was set on this knob alone. */
    std::unique_ptr<juce::LookAndFeel> customLookAndFeel;

    /** Text over the frame, centred on it and moved by overlayPosition. It needs a font, which is not owned. */
    juce::String overlayText;
    const juce::Font* overlayFont = nullptr;
    juce::Colour overlayColour;
    juce::Point<int> overlayPosition;

private:
    static constexpr int numFrames = 101;
    static constexpr int numColumns = 1;
    static constexpr int column = 0;

    int getFrame() const;

    const juce::Rectangle<int> initialBounds;
    const juce::Image image;
    const int frameWidth = image.getWidth() / numColumns;
    const int frameHeight = image.getHeight() / numFrames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};

} // namespace QFN
