#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace QFN
{

/** Undoes a NaN that a host sends to a parameter. Left to JUCE, a continuous parameter would keep and
    save it, and a choice would jump to its first entry.

    A parameter tells its listeners in reverse order. So a guard that is made after the parameter has
    joined its AudioProcessorValueTreeState puts the last number back before that state sees anything.
*/
class NanGuard final : private juce::AudioProcessorParameter::Listener, private juce::AsyncUpdater
{
public:
    /** The parameter must outlive the guard. */
    explicit NanGuard (juce::AudioProcessorParameter& parameterToGuard);
    ~NanGuard() override;

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int /*parameterIndex*/, bool /*gestureIsStarting*/) override {}
    void handleAsyncUpdate() override;

    juce::AudioProcessorParameter& parameter;
    std::atomic<float> lastNumber { parameter.getValue() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NanGuard)
};

} // namespace QFN
