#pragma once

#include "dsp/BaseDsp.h"
#include "processor/NanGuard.h"
#include "processor/Program.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>

class ParameterLink;

namespace QFN
{

/** All that a mono or stereo effect needs between a host and its BaseDsp.

    A product's constructor creates the DSP, calls createParameters(), gives `apvts` its tree and
    calls createPrograms(), in that order.

    Parameters are addressed by an index of the product's choosing, which need not be the order that
    hosts see. Their values are not pushed to the DSP: the audio thread polls them before each block,
    so the audio path needs no lock.
*/
class BaseProcessor : public juce::AudioProcessor
{
public:
    static constexpr int maxPrograms = 32;

    BaseProcessor();

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;

    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }

    /** JUCE's generic editor, for a product that has none of its own. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return numPrograms; }
    int getCurrentProgram() override { return currentProgram; }

    /** A program change by the host: applyProgram(), unless this is the one to be skipped. */
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int /*index*/, const juce::String& /*newName*/) override {}

    /** The state is the parameters' values and nothing else. A chunk that is not ours is ignored. */
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** One or two channels, and the same ones on both sides. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==============================================================================
    /** Registers the parameters, whose indices must run from 0 without a gap. */
    virtual void createParameters() = 0;

    /** Called on the audio thread after each value that was sent to the DSP. */
    virtual void parameterUpdated (int /*index*/, float /*value*/) {}

    /** Fills the program table. */
    virtual void createPrograms() {}

    /** Sets a parameter to a normalised value, as if the user had. */
    virtual void setParameterFromDsp (int index, float value);

    /** Sets the parameters to the values of a program; an index out of range means the nearest one. */
    void applyProgram (int index);

    //==============================================================================
    /** Many hosts select a program just after restoring a state, which would wipe that state out. So
        the first program change after creation, and after the first prepare, is skipped, unless a
        block has been processed by then.
    */
    std::atomic<bool> skipNextProgramChange { true };

    /** Set when the DSP has gone back to its start values, and so needs every value again. */
    std::atomic<bool> forceParameterSync { false };

    /** Parameters that follow BaseDsp::getOutputValue(), by its index. */
    std::array<juce::String, maxParameters> outputParameterIDs;
    int numOutputParameters = 0;

    std::array<std::atomic<float>*, maxParameters> rawValues {};
    std::array<float, maxParameters> lastSentValues {};
    int numParameters = 0;

    /** The links that concern each parameter index. The product owns them. */
    std::multimap<int, ParameterLink*> parameterLinks;

    std::array<Program, maxPrograms> programs;
    int numPrograms = 0;
    std::atomic<int> currentProgram { 0 };

    std::unique_ptr<BaseDsp> dsp;
    juce::AudioProcessorValueTreeState apvts { *this, nullptr };
    std::array<juce::String, maxParameters> parameterIDs;

    // The configuration of the last prepareToPlay(); all 0 before the first.
    std::atomic<double> lastSampleRate { 0.0 };
    std::atomic<int> lastBlockSize { 0 };
    std::atomic<int> lastNumInputs { 0 };
    std::atomic<int> lastNumOutputs { 0 };

protected:
    using ValueToText = std::function<juce::String (float value, int maximumLength)>;
    using TextToValue = std::function<float (const juce::String& text)>;

    /** A parameter's ID is also its name. Hosts list the parameters in the order of these calls. */
    void addFloatParameter (int index, const juce::String& id, ValueToText valueToText, TextToValue textToValue,
                            bool isMeta);
    void addChoiceParameter (int index, const juce::String& id, const juce::StringArray& choices, int defaultIndex);

private:
    void registerParameter (int index, std::unique_ptr<juce::RangedAudioParameter> parameter);

    template <typename Sample>
    void processInPlace (juce::AudioBuffer<Sample>& buffer);

    template <typename Sample>
    void bypassInPlace (juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi);

    bool hasBeenPrepared() const;
    bool isPreparedFor (int numChannels) const;
    void syncParametersToDsp();
    int nearestProgram (int index) const;
    void fillInCurrentValues (juce::ValueTree& restored) const;

    std::array<std::unique_ptr<NanGuard>, maxParameters> nanGuards;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BaseProcessor)
};

} // namespace QFN
