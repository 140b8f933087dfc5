#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QFN
{

/** A continuous parameter from 0 to 1, which starts in the middle.

    JUCE limits what a host sends to that range, but lets a NaN through, to be shown and saved from
    then on. This parameter keeps its last number instead.
*/
class FloatParameter final : public juce::AudioParameterFloat
{
public:
    static constexpr float defaultValue = 0.5f;

    FloatParameter (const juce::ParameterID& id, const juce::String& parameterName,
                    const juce::AudioParameterFloatAttributes& attributes);

private:
    void valueChanged (float newValue) override;

    std::atomic<float> lastNumber { defaultValue };
};

} // namespace QFN
