#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QFN
{

/** A button that draws nothing, to make a part of the artwork clickable. */
class TransparentButton final : public juce::Button
{
public:
    TransparentButton();

    void paintButton (juce::Graphics&, bool /*isHighlighted*/, bool /*isPressed*/) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransparentButton)
};

} // namespace QFN
