#include "processor/OstrelProcessor.h"

#include "dsp/OstrelDsp.h"
#include "dsp/ParameterIndex.h"
#include "processor/GainTexts.h"

namespace QFN
{
namespace
{

/** The root tag of every saved state. */
constexpr auto stateType = "OK";

struct FactoryProgram
{
    const char* name;
    std::array<float, 6> values;
};

// clang-format off
constexpr FactoryProgram factoryPrograms[] {
    //                 Power  High pass  Phase  Gain    Trim    High shelf
    { "Default",     { 1.0f,  0.0f,      0.0f,  0.5f,   0.5f,   0.5f   } },
    { "Subtle",      { 1.0f,  0.0f,      0.0f,  0.54f,  0.46f,  0.545f } },
    { "Sweetness",   { 1.0f,  0.0f,      0.0f,  0.565f, 0.425f, 0.615f } },
    { "Dull",        { 1.0f,  0.0f,      0.0f,  0.45f,  0.565f, 0.425f } },
    { "All the way", { 1.0f,  0.0f,      0.0f,  1.0f,   0.0f,   0.5f   } },
    { "No rumble",   { 1.0f,  1.0f,      0.0f,  0.595f, 0.405f, 0.52f  } }
};
// clang-format on

} // namespace

OstrelProcessor::OstrelProcessor()
{
    dsp = std::make_unique<OstrelDsp> (this);
    createParameters();
    apvts.state = juce::ValueTree (stateType);
    createPrograms();
}

OstrelProcessor::~OstrelProcessor()
{
    // Both refer to the processor, so they go while it is still whole.
    gainTrimLink.reset();
    dsp.reset();
}

void OstrelProcessor::createParameters()
{
    using namespace ParameterIndex;

    static const juce::StringArray offOnChoices { "Off", "On" };
    constexpr auto off = 0, on = 1;

    // Hosts store automation by the position in this list.
    addChoiceParameter (power, "Power", offOnChoices, on);
    addChoiceParameter (phase, "Phase", offOnChoices, off);
    addChoiceParameter (highPass, "High pass", offOnChoices, off);
    addFloatParameter (gain, "Gain", gainToText, textToGain, /*isMeta=*/true);
    addFloatParameter (highShelfGain, "High Shelf Gain", highShelfGainToText, textToHighShelfGain, /*isMeta=*/false);
    addFloatParameter (trimGain, "Trim Gain", trimGainToText, textToTrimGain, /*isMeta=*/true);

    gainTrimLink =
        std::make_unique<ParameterLink> (apvts, parameterIDs[gain], parameterIDs[trimGain], LinkMode::inverseRelative);
    parameterLinks.emplace (gain, gainTrimLink.get());
    parameterLinks.emplace (trimGain, gainTrimLink.get());
}

void OstrelProcessor::createPrograms()
{
    for (const auto& [name, values] : factoryPrograms)
    {
        const auto slot = numPrograms++;
        auto& program = programs[slot];

        program.id = slot;
        program.name = name;
        program.numValues = (int) values.size();
        std::copy (values.begin(), values.end(), program.values.begin());
    }
}

} // namespace QFN
