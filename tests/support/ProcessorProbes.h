#pragma once

#include "processor/BaseProcessor.h"

#include <string>
#include <vector>

/*  Short ways to work a processor from a test, and to see what it tells its host. */

namespace QFN::test
{

inline void automate (BaseProcessor& processor, int index, float value)
{
    processor.apvts.getParameter (processor.parameterIDs[index])->setValueNotifyingHost (value);
}

inline float valueOf (const BaseProcessor& processor, int index)
{
    return *processor.rawValues[index];
}

/** Every parameter's value, by its index. */
inline std::vector<float> valuesOf (const BaseProcessor& processor)
{
    std::vector<float> values (processor.numParameters);

    for (int index = 0; index < processor.numParameters; ++index)
        values[index] = valueOf (processor, index);

    return values;
}

inline void processSilence (juce::AudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (2, 16);
    juce::MidiBuffer midi;
    buffer.clear();
    processor.processBlock (buffer, midi);
}

/** Writes down what a host would hear, as "begin Gain", "Gain = 0.60", "end Gain" and "latency 32". */
class HostLog final : private juce::AudioProcessorListener
{
public:
    explicit HostLog (juce::AudioProcessor& toWatch) : processor (toWatch) { processor.addListener (this); }
    ~HostLog() override { processor.removeListener (this); }

    /** The entries since the last call. */
    std::vector<std::string> take() { return std::exchange (entries, {}); }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        add (nameOf (index) + " = " + juce::String (value, 2));
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        add ("begin " + nameOf (index));
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        add ("end " + nameOf (index));
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        if (details.latencyChanged)
            add ("latency " + juce::String (processor.getLatencySamples()));
    }

    juce::String nameOf (int hostIndex) const { return processor.getParameters()[hostIndex]->getName (100); }
    void add (const juce::String& entry) { entries.push_back (entry.toStdString()); }

    juce::AudioProcessor& processor;
    std::vector<std::string> entries;
};

} // namespace QFN::test
