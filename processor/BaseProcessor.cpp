#include "processor/BaseProcessor.h"

#include "processor/ChunkSafety.h"
#include "processor/Gesture.h"

#include <ProductInfo.h>

namespace QFN
{
namespace
{

constexpr int parameterVersionHint = 1;

/** Smaller moves are not worth a redesign in the DSP: this is 0.006 dB on a knob that spans 60. */
constexpr float smallestSentChange = 1.0e-4f;

juce::MemoryBlock writeChunk (const juce::ValueTree& tree)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (*tree.createXml(), chunk);
    return chunk;
}

/** An invalid tree, unless the chunk holds one of the given type. */
juce::ValueTree readChunk (const void* data, int sizeInBytes, const juce::Identifier& type)
{
    if (! isSafeToParse (data, sizeInBytes))
        return {};

    const auto xml = juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);
    return xml != nullptr && xml->getTagName().equalsIgnoreCase (type) ? juce::ValueTree::fromXml (*xml)
                                                                       : juce::ValueTree();
}

/** The tree as it would come back from being saved: invalid, if it would not. */
juce::ValueTree saveAndReadBack (const juce::ValueTree& tree)
{
    const auto chunk = writeChunk (tree);
    return readChunk (chunk.getData(), (int) chunk.getSize(), tree.getType());
}

} // namespace

BaseProcessor::BaseProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
}

const juce::String BaseProcessor::getName() const
{
    return ProductInfo::name;
}

juce::AudioProcessorEditor* BaseProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

bool BaseProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto input = layouts.getMainInputChannelSet();
    return ! input.isDisabled() && input.size() <= 2 && input == layouts.getMainOutputChannelSet();
}

//==============================================================================
void BaseProcessor::addFloatParameter (int index, const juce::String& id, ValueToText valueToText,
                                       TextToValue textToValue, bool isMeta)
{
    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction (std::move (valueToText))
                                .withValueFromStringFunction (std::move (textToValue))
                                .withMeta (isMeta);

    constexpr auto defaultValue = 0.5f;
    registerParameter (index, std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id, parameterVersionHint),
                                                                           id, juce::NormalisableRange (0.0f, 1.0f),
                                                                           defaultValue, attributes));
}

void BaseProcessor::addChoiceParameter (int index, const juce::String& id, const juce::StringArray& choices,
                                        int defaultIndex)
{
    registerParameter (index, std::make_unique<juce::AudioParameterChoice> (
                                  juce::ParameterID (id, parameterVersionHint), id, choices, defaultIndex));
}

void BaseProcessor::registerParameter (int index, std::unique_ptr<juce::RangedAudioParameter> parameter)
{
    const auto id = parameter->getParameterID();
    nanGuards[index] = std::make_unique<NanGuard> (*apvts.createAndAddParameter (std::move (parameter)));

    // The DSP starts from the same defaults, so they count as sent.
    rawValues[index] = apvts.getRawParameterValue (id);
    lastSentValues[index] = rawValues[index]->load();
    parameterIDs[index] = id;
    ++numParameters;
}

void BaseProcessor::setParameterFromDsp (int index, float value)
{
    setAsGesture (*apvts.getParameter (parameterIDs[index]), value);
}

//==============================================================================
bool BaseProcessor::hasBeenPrepared() const
{
    return lastSampleRate != 0.0;
}

/** A careless host may process before it prepares, or narrow the layout without preparing again. Such
    blocks pass untouched, and the parameters wait: the next prepare would wipe out what was sent.
*/
bool BaseProcessor::isPreparedFor (int numChannels) const
{
    return hasBeenPrepared() && numChannels >= lastNumOutputs;
}

void BaseProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();

    // The rates are compared exactly, as the DSP compares them to decide whether to start afresh.
    if (! hasBeenPrepared())
        skipNextProgramChange.store (true, std::memory_order_relaxed);
    else if (sampleRate != lastSampleRate || maximumExpectedSamplesPerBlock != lastBlockSize
             || numInputs != lastNumInputs || numOutputs != lastNumOutputs)
        forceParameterSync.store (true, std::memory_order_relaxed);

    lastSampleRate = sampleRate;
    lastBlockSize = maximumExpectedSamplesPerBlock;
    lastNumInputs = numInputs;
    lastNumOutputs = numOutputs;

    dsp->prepare (sampleRate, maximumExpectedSamplesPerBlock, numInputs, numOutputs);
    setLatencySamples (dsp->latencySamples);
}

void BaseProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& /*midi*/)
{
    processInPlace (buffer);
}

void BaseProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& /*midi*/)
{
    processInPlace (buffer);
}

template <typename Sample>
void BaseProcessor::processInPlace (juce::AudioBuffer<Sample>& buffer)
{
    skipNextProgramChange.store (false, std::memory_order_relaxed);

    if (! isPreparedFor (buffer.getNumChannels()))
        return;

    syncParametersToDsp();

    auto* const* channels = buffer.getArrayOfWritePointers();
    dsp->process (buffer.getNumSamples(), channels, channels);
}

void BaseProcessor::syncParametersToDsp()
{
    const auto sendAll = forceParameterSync.load (std::memory_order_relaxed);

    for (int index = 0; index < numParameters; ++index)
    {
        // Two threads that set a parameter at once can get a NaN past its guard for a moment.
        const auto rawValue = rawValues[index]->load();
        const auto value = std::isnan (rawValue) ? lastSentValues[index] : rawValue;

        if (sendAll || std::abs (lastSentValues[index] - value) >= smallestSentChange)
        {
            lastSentValues[index] = value;
            dsp->setParameter (index, value);
            parameterUpdated (index, value);
        }
    }

    forceParameterSync.store (false, std::memory_order_relaxed);

    for (int index = 0; index < numOutputParameters; ++index)
        setAsGesture (*apvts.getParameter (outputParameterIDs[index]), (float) dsp->getOutputValue (index));
}

void BaseProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    bypassInPlace (buffer, midi);
}

void BaseProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi)
{
    bypassInPlace (buffer, midi);
}

template <typename Sample>
void BaseProcessor::bypassInPlace (juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi)
{
    if (getLatencySamples() == 0)
    {
        AudioProcessor::processBlockBypassed (buffer, midi);
    }
    else if (isPreparedFor (buffer.getNumChannels()))
    {
        auto* const* channels = buffer.getArrayOfWritePointers();
        dsp->processBypassed (buffer.getNumSamples(), channels, channels);
    }
}

//==============================================================================
int BaseProcessor::nearestProgram (int index) const
{
    // With no programs this is the first slot, which has neither a name nor values.
    return std::max (0, std::min (index, numPrograms - 1));
}

const juce::String BaseProcessor::getProgramName (int index)
{
    return programs[nearestProgram (index)].name;
}

void BaseProcessor::setCurrentProgram (int index)
{
    if (! skipNextProgramChange.exchange (false, std::memory_order_relaxed))
        applyProgram (index);
}

void BaseProcessor::applyProgram (int index)
{
    const auto slot = nearestProgram (index);
    const auto& program = programs[slot];
    currentProgram = slot;

    for (int i = 0; i < program.numValues; ++i)
        apvts.getParameter (parameterIDs[i])->setValueNotifyingHost (program.values[i]);
}

//==============================================================================
void BaseProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    destination = writeChunk (apvts.copyState());
}

void BaseProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto parsed = readChunk (data, sizeInBytes, apvts.state.getType());

    if (! parsed.isValid())
        return;

    // JUCE's parser lets some damage through, such as a doubled attribute, that would spoil every
    // later save. So the tree is adopted only as it comes back from being saved once.
    auto restored = saveAndReadBack (parsed);

    if (! restored.isValid())
        return;

    fillInCurrentValues (restored);

    // The parameters that were added may have made the tree too large to be restored again.
    if (saveAndReadBack (restored).isValid())
        apvts.replaceState (restored);
}

/** A parameter that a restored tree leaves out, or gives a value that is not finite, is to stay as it
    is. Left to itself, `apvts` would reset the first to its default and adopt the second.
*/
void BaseProcessor::fillInCurrentValues (juce::ValueTree& restored) const
{
    const juce::Identifier idKey ("id"), valueKey ("value");

    for (auto child : restored)
        if (const auto* current = apvts.getRawParameterValue (child[idKey].toString()))
            if (! std::isfinite ((double) child[valueKey]))
                child.setProperty (valueKey, current->load(), nullptr);

    // In the order in which `apvts` would add them.
    juce::StringArray ids (parameterIDs.data(), numParameters);
    ids.sort (false);

    for (const auto& id : ids)
        if (! restored.getChildWithProperty (idKey, id).isValid())
            restored.appendChild ({ "PARAM", { { idKey, id }, { valueKey, apvts.getRawParameterValue (id)->load() } } },
                                  nullptr);
}

} // namespace QFN
