#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QFN
{

/** Sets a normalised value the way a user's touch does, so that the host records it as automation. */
inline void setAsGesture (juce::AudioProcessorParameter& parameter, float value)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (value);
    parameter.endChangeGesture();
}

} // namespace QFN
