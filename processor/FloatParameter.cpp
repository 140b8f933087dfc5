#include "processor/FloatParameter.h"

namespace QFN
{

FloatParameter::FloatParameter (const juce::ParameterID& id, const juce::String& parameterName,
                                const juce::AudioParameterFloatAttributes& attributes)
    : AudioParameterFloat (id, parameterName, { 0.0f, 1.0f }, defaultValue, attributes)
{
}

void FloatParameter::valueChanged (float newValue)
{
    // This runs before any listener is told. Only the base class has setValue() in public.
    if (std::isnan (newValue))
        static_cast<juce::AudioProcessorParameter&> (*this).setValue (lastNumber);
    else
        lastNumber = newValue;
}

} // namespace QFN
