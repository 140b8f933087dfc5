/*
 * Turns a slider's value into the filmstrip row to draw, with optional text over it. The base
 * Slider keeps the value and runs the drag: the mouse overrides call their hooks and then pass the
 * event on.
 */
#include "editor/controls/Knob.h"

#include "editor/Resources.h"

namespace QFN
{

Knob::Knob (const juce::String& resourceName, juce::Rectangle<int> bounds)
    : Slider (RotaryHorizontalVerticalDrag, NoTextBox),
      initialBounds (bounds),
      image (loadProductImage (resourceName))
{
    setBounds (bounds);
}

Knob::~Knob()
{
    // Members are destroyed before the Slider base, so the slider has to let go of
    // customLookAndFeel first.
    if (customLookAndFeel != nullptr)
        setLookAndFeel (nullptr);
}

void Knob::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && onRightMouseDown != nullptr)
        onRightMouseDown();

    Slider::mouseDown (event);
}

void Knob::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && onRightMouseUp != nullptr)
        onRightMouseUp();

    Slider::mouseUp (event);
}

int Knob::getFrame() const
{
    // Over a range of 0 to 1, 0.256 gives 25.6, cut to row 25. An empty range gives NaN and so row
    // 0.
    const auto frame = (numFrames - 1) / (getMaximum() - getMinimum()) * (getValue() - getMinimum());

    // A host's NaN reaches the slider a moment before the number that replaces it.
    return std::isfinite (frame) ? (int) frame : 0;
}

void Knob::paint (juce::Graphics& g)
{
    g.drawImage (image, 0, 0, initialBounds.getWidth(), initialBounds.getHeight(), frameWidth * column,
                 getFrame() * frameHeight, frameWidth, frameHeight);

    if (overlayText.isNotEmpty())
    {
        g.setFont (*overlayFont);
        g.setColour (overlayColour);
        g.drawText (overlayText, initialBounds.withPosition (overlayPosition).toFloat(), juce::Justification::centred,
                    false);
    }
}

double Knob::snapValue (double attemptedValue, DragMode /*dragMode*/)
{
    if (! snapEnabled)
        return attemptedValue;

    // The first threshold not below the value decides. With thresholds 0.25 and 0.75 and values 0
    // and 0.5, 0.25 becomes 0, 0.3 becomes 0.5 and 0.8 becomes 1.
    for (size_t i = 0; i < snapThresholds.size(); ++i)
        if (snapThresholds[i] >= attemptedValue)
            return i < snapValues.size() ? snapValues[i] : 0.0;

    return 1.0;
}

} // namespace QFN
