#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace QFN
{

/** Shows a level from 0 to 1, in a way that a subclass draws and, if it is given a label, as text. */
class Meter : public juce::Component
{
public:
    explicit Meter (juce::Rectangle<int> bounds);

    void paint (juce::Graphics& g) override = 0;

    /** Shows the value, limited to 0 to 1. It costs no repaint if, before that, it equals the one shown. */
    virtual void setValue (double newValue);

    /** Makes the label's text; without it, the label shows the plain number. */
    std::function<juce::String (double)> textFromValue;

    /** Not owned. */
    juce::Label* label = nullptr;

protected:
    double value = 0.0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Meter)
};

} // namespace QFN
