#include "processor/NanGuard.h"

namespace QFN
{

NanGuard::NanGuard (juce::AudioProcessorParameter& parameterToGuard) : parameter (parameterToGuard)
{
    parameter.addListener (this);
}

NanGuard::~NanGuard()
{
    parameter.removeListener (this);
}

void NanGuard::parameterValueChanged (int /*parameterIndex*/, float newValue)
{
    if (! std::isnan (newValue))
    {
        // Another thread may just have set a NaN, which it has yet to announce.
        if (const auto current = parameter.getValue(); ! std::isnan (current))
            lastNumber = current;

        return;
    }

    parameter.setValue (lastNumber);
    triggerAsyncUpdate();
}

/** The editor's controls have heard the NaN already, and are set right from here. From within the
    host's own call, that would make the wrapper echo the NaN back as automation.
*/
void NanGuard::handleAsyncUpdate()
{
    parameter.sendValueChangedMessageToListeners (parameter.getValue());
}

} // namespace QFN
