/*
 * Holds the level that a subclass paints; a change updates the optional label, without telling the
 * label's listeners, and asks for a repaint.
 */
#include "editor/controls/Meter.h"

namespace QFN
{

Meter::Meter (juce::Rectangle<int> bounds)
{
    setBounds (bounds);
}

void Meter::setValue (double newValue)
{
    if (juce::approximatelyEqual (value, newValue))
        return;

    value = juce::jlimit (0.0, 1.0, newValue);

    if (label != nullptr)
        label->setText (textFromValue != nullptr ? textFromValue (value) : juce::String (value),
                        juce::dontSendNotification);

    repaint();
}

} // namespace QFN
