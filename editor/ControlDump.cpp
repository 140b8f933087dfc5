/*
 * Builds the preset text by walking the editor's three control lists, knobs first, then buttons,
 * then choice sliders, and joining the lines.
 */
#include "editor/ControlDump.h"

#include "editor/BaseEditor.h"

#include <ProductInfo.h>

namespace QFN
{

juce::String makeControlDump (const BaseEditor& editor)
{
    juce::StringArray lines { juce::String ("Preset for ") + ProductInfo::name, "" };

    const auto addChoice = [&] (const juce::Component& control, int index)
    {
        const auto id = control.getComponentID();
        // The component ID serves as the parameter ID. If it names no choice parameter, the
        // pointer is null and the line ends after the number, with no label.
        const auto* parameter = dynamic_cast<juce::AudioParameterChoice*> (editor.processor.apvts.getParameter (id));
        lines.add (id + ": " + juce::String (index) + " " + (parameter != nullptr ? parameter->choices[index] : ""));
    };

    for (const auto* knob : editor.knobs)
        lines.add (knob->getComponentID() + ": " + juce::String (knob->getValue()));

    for (const auto* button : editor.buttons)
        addChoice (*button, button->getToggleState() ? 1 : 0);

    for (const auto* slider : editor.choiceSliders)
        addChoice (*slider, (int) slider->getValue());

    return lines.joinIntoString ("\r\n") + "\r\n";
}

} // namespace QFN
