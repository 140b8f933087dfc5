/*
 * Checks what the common processor base passes on to its DSP and to its host, using a fake product
 * whose DSP writes down its calls. A test changes parameters or the configuration, sends a block
 * and compares the calls in order. Taking them empties the list, so an expectation covers just the
 * steps since the one before. HostLog works the same way for what the host hears.
 */
#include "tests/support/FakeProduct.h"
#include "tests/support/ProcessorProbes.h"

#include <gmock/gmock.h>

namespace QFN::test
{
namespace
{

using juce::AudioChannelSet;
using testing::ElementsAre;
using testing::IsEmpty;

struct BaseProcessorTest : testing::Test
{
    // Also returns what earlier steps left in the list, such as the call of a bypassed block.
    std::vector<std::string> callsOfNextBlock()
    {
        processSilence (product);
        return product.takeCalls();
    }

    FakeProduct product;
};

// The defaults in the order of their indices, each sent before the block itself. The mode goes out
// as the number of its choice, here 1, and not as a fraction of the range.
const auto everythingIsSent =
    ElementsAre ("set 0 0.5", "updated 0 0.5", "set 1 1", "updated 1 1", "set 2 0.5", "updated 2 0.5", "process");

TEST_F (BaseProcessorTest, AcceptsTheSameOneOrTwoChannelsOnBothSides)
{
    const auto mono = AudioChannelSet::mono(), stereo = AudioChannelSet::stereo(), none = AudioChannelSet::disabled();
    const auto pair = AudioChannelSet::discreteChannels (2), three = AudioChannelSet::createLCR();

    // An equal number of channels is not enough: stereo to a discrete pair is refused, because the
    // two sets differ.
    const std::tuple<AudioChannelSet, AudioChannelSet, bool> cases[] {
        { mono, mono, true },    { stereo, stereo, true }, { pair, pair, true },
        { mono, stereo, false }, { stereo, mono, false },  { none, none, false },
        { stereo, none, false }, { stereo, pair, false },  { three, three, false }
    };

    for (const auto& [input, output, isAccepted] : cases)
        EXPECT_EQ (product.isBusesLayoutSupported ({ { input }, { output } }), isAccepted)
            << input.getDescription() << " to " << output.getDescription();
}

TEST_F (BaseProcessorTest, SendsAValueOnceItHasMovedFarEnoughFromTheLastOneSent)
{
    product.prepareToPlay (48000.0, 512);
    EXPECT_THAT (callsOfNextBlock(), ElementsAre ("process"));

    // This is 0.00006 from the default 0.5, too little to send. The next step is as small, but
    // 0.50012 is 0.00012 from 0.5 and goes out, so the distance counts from what the DSP has and
    // not from the last value seen.
    automate (product, FakeProduct::amount, 0.50006f);
    EXPECT_THAT (callsOfNextBlock(), ElementsAre ("process"));

    automate (product, FakeProduct::mode, 1.0f);
    automate (product, FakeProduct::amount, 0.50012f);
    EXPECT_THAT (callsOfNextBlock(),
                 ElementsAre ("set 0 0.50012", "updated 0 0.50012", "set 1 2", "updated 1 2", "process"));
    EXPECT_THAT (callsOfNextBlock(), ElementsAre ("process"));
}

TEST_F (BaseProcessorTest, SendsEveryValueAgainAfterAnyChangeOfConfiguration)
{
    HostLog host (product);
    product.prepareToPlay (48000.0, 512);
    product.prepareToPlay (48000.0, 512);
    EXPECT_THAT (callsOfNextBlock(), ElementsAre ("process"));

    // Even the smallest step a double can take below 48000 counts as a new rate.
    for (const auto& [sampleRate, blockSize] :
         { std::pair { std::nextafter (48000.0, 0.0), 512 }, { 44100.0, 512 }, { 44100.0, 64 } })
    {
        product.prepareToPlay (sampleRate, blockSize);
        EXPECT_THAT (callsOfNextBlock(), everythingIsSent);
        EXPECT_THAT (callsOfNextBlock(), ElementsAre ("process"));
    }

    // Rate and block size stay as they were below, so the layout alone brings the values again.
    ASSERT_TRUE (product.setBusesLayout ({ { AudioChannelSet::mono() }, { AudioChannelSet::mono() } }));
    product.prepareToPlay (44100.0, 64);
    EXPECT_THAT (callsOfNextBlock(), everythingIsSent);

    EXPECT_THAT (host.take(), ElementsAre ("latency 7"));
}

TEST_F (BaseProcessorTest, NeverSendsANaN)
{
    product.prepareToPlay (48000.0, 512);
    *product.rawValues[FakeProduct::amount] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THAT (callsOfNextBlock(), ElementsAre ("process"));

    // Sending everything again must not let the NaN out either: the amount goes out as 0.5, its
    // value from before.
    product.prepareToPlay (44100.0, 512);
    EXPECT_THAT (callsOfNextBlock(), everythingIsSent);
}

TEST_F (BaseProcessorTest, HoldsAChangeBackUntilABlockIsReallyProcessed)
{
    juce::AudioBuffer<double> buffer (2, 16);
    juce::MidiBuffer midi;
    automate (product, FakeProduct::amount, 0.25f);

    product.processBlockBypassed (buffer, midi);
    EXPECT_THAT (callsOfNextBlock(), IsEmpty()) << "before the first prepare";

    product.prepareToPlay (48000.0, 512);
    product.processBlockBypassed (buffer, midi);
    EXPECT_THAT (callsOfNextBlock(), ElementsAre ("bypass", "set 0 0.25", "updated 0 0.25", "process"));
}

TEST_F (BaseProcessorTest, PassesValuesFromTheDspToTheHostAsGestures)
{
    // Ties the DSP's first output value, levels[0], to the Readout parameter, so that a processed
    // block passes it on.
    product.outputParameterIDs[product.numOutputParameters++] = "Readout";
    product.fakeDsp().levels[0] = 0.75;
    product.prepareToPlay (48000.0, 512);

    HostLog host (product);
    processSilence (product);
    EXPECT_THAT (host.take(), ElementsAre ("begin Readout", "Readout = 0.75", "end Readout"));

    product.setParameterFromDsp (FakeProduct::amount, 0.25f);
    EXPECT_THAT (host.take(), ElementsAre ("begin Amount", "Amount = 0.25", "end Amount"));
}

TEST_F (BaseProcessorTest, ServesAProductWithoutProgramsOrAnEditor)
{
    product.applyProgram (3);
    EXPECT_EQ (product.getCurrentProgram(), 0);
    EXPECT_EQ (product.getProgramName (3), "");

    const std::unique_ptr<juce::AudioProcessorEditor> editor (product.createEditor());
    EXPECT_NE (dynamic_cast<juce::GenericAudioProcessorEditor*> (editor.get()), nullptr);
}

} // namespace
} // namespace QFN::test
