#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace QFN
{

/** A switch drawn from a filmstrip of two rows, on above off, in one or more columns. */
class Toggle final : public juce::ToggleButton
{
public:
    /** Takes the filmstrip from the product's resources. */
    Toggle (const juce::String& resourceName, juce::Rectangle<int> bounds);

    void setNumColumns (int newNumColumns);
    void setColumn (int newColumn);

    void mouseDoubleClick (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    /** For a filmstrip with off above on. */
    bool inverted = false;

    /** Called after both clicks of a double click have flipped the switch. */
    std::function<void()> onDoubleClick;

private:
    const juce::Image image;
    int frameWidth = image.getWidth();
    const int frameHeight = image.getHeight() / 2;
    int numColumns = 1;
    int column = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Toggle)
};

} // namespace QFN
