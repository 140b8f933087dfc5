/*
 * Works the real product as a host would, with program changes, prepares, blocks and parameter
 * moves, and then looks at its values and at what the host heard. Each test gets a new processor.
 * What that processor has been through matters, since a program change may be skipped depending on
 * the prepares and blocks before it.
 */
#include "processor/OstrelProcessor.h"

#include "dsp/ParameterIndex.h"
#include "tests/support/Allocations.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/ProcessorProbes.h"

#include <gmock/gmock.h>

namespace QFN::test
{
namespace
{

using namespace ParameterIndex;
using testing::ElementsAre;

struct OstrelProcessorTest : testing::Test
{
    /** Whether a change to a program other than the current one goes through. */
    bool takesAProgramChange()
    {
        // Goes round to 0 after the last program. The check below needs neighbouring programs to
        // differ in at least one value.
        const auto next = (processor.getCurrentProgram() + 1) % processor.getNumPrograms();
        const auto valuesBefore = valuesOf (processor);
        processor.setCurrentProgram (next);

        const auto isApplied = processor.getCurrentProgram() == next;
        EXPECT_EQ (valuesOf (processor) != valuesBefore, isApplied);
        return isApplied;
    }

    OstrelProcessor processor;
    juce::AudioBuffer<float> buffer { 2, 512 };
    juce::MidiBuffer midi;
};

TEST_F (OstrelProcessorTest, SkipsOneProgramChangeAfterCreationAndOneAfterTheFirstPrepare)
{
    EXPECT_FALSE (takesAProgramChange());
    EXPECT_TRUE (takesAProgramChange());

    processor.prepareToPlay (48000.0, 512);
    buffer.clear();
    processor.processBlockBypassed (buffer, midi);
    EXPECT_FALSE (takesAProgramChange());
    EXPECT_TRUE (takesAProgramChange());

    processor.prepareToPlay (44100.0, 512);
    EXPECT_TRUE (takesAProgramChange());
}

TEST_F (OstrelProcessorTest, ClampsProgramNumbersAndOpensNoGestures)
{
    processor.prepareToPlay (48000.0, 512);
    // A processed block has to come first, or the next program change would be skipped. A bypassed
    // one does not prevent that, as the test above shows.
    processSilence (processor);
    HostLog host (processor);

    processor.setCurrentProgram (6);
    EXPECT_EQ (processor.getCurrentProgram(), 5);
    host.take();

    processor.setCurrentProgram (-1);
    EXPECT_THAT (host.take(), ElementsAre ("Power = 1.00", "High pass = 0.00", "Phase = 0.00", "Gain = 0.50",
                                           "Trim Gain = 0.50", "High Shelf Gain = 0.50"));

    EXPECT_EQ (processor.getProgramName (-3), "Default");
    EXPECT_EQ (processor.getProgramName (99), "No rumble");
}

TEST_F (OstrelProcessorTest, AnEnabledLinkReactsToAProgram)
{
    processor.gainTrimLink->enabled = true;
    processor.applyProgram (2);

    // The link lowers one value by as much as the other rises, so the two still add up to 1, as
    // the defaults 0.5 and 0.5 do.
    EXPECT_NEAR (valueOf (processor, gain), 0.575f, 1.0e-6);
    EXPECT_NEAR (valueOf (processor, trimGain), 0.425f, 1.0e-6);
}

TEST_F (OstrelProcessorTest, UndoesANaNThatCrossesAnotherThreadsNumber)
{
    const ExpectedAssertions valueNotInRange ({ "juce_NormalisableRange.h" });
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    auto& parameter = *processor.apvts.getParameter ("Gain");
    // Differs from the default 0.5, so that a return to the last good number can be told from a
    // reset.
    automate (processor, gain, 0.25f);

    // Each of two threads sets its value and then announces it, and here they take turns.
    parameter.setValue (0.75f);
    parameter.setValue (nan);
    parameter.sendValueChangedMessageToListeners (0.75f);
    parameter.sendValueChangedMessageToListeners (nan);

    // By the time 0.75 is announced the parameter already holds the NaN, so 0.75 is lost as well
    // and the number before both comes back.
    EXPECT_EQ (parameter.getValue(), 0.25f);
    EXPECT_EQ (valueOf (processor, gain), 0.25f);
}

TEST_F (OstrelProcessorTest, MarksOnlyTheLinkedParametersAsMeta)
{
    for (const auto* parameter : processor.getParameters())
    {
        const auto name = parameter->getName (100);
        // Moving either of these two can move the other, which is what the flag tells a host.
        EXPECT_EQ (parameter->isMetaParameter(), name == "Gain" || name == "Trim Gain") << name;
    }
}

TEST_F (OstrelProcessorTest, AllocatesNothingOnTheAudioPath)
{
    juce::AudioBuffer<double> doubles (2, 512);
    buffer.clear();
    doubles.clear();

    // The second prepare makes the first block send every value.
    processor.prepareToPlay (44100.0, 512);
    // The blocks below have 512 samples after a prepare for 64, so blocks larger than announced
    // must not allocate either.
    processor.prepareToPlay (48000.0, 64);

    const auto runBlocks = [&]
    {
        processor.processBlock (buffer, midi);
        processor.processBlock (doubles, midi);
        processor.processBlockBypassed (buffer, midi);
        processor.processBlockBypassed (doubles, midi);
    };

    EXPECT_EQ (countAllocations (runBlocks), 0);
}

} // namespace
} // namespace QFN::test
