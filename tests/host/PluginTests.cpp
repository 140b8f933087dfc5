/*
 * Checks the built library from outside, as a host sees it: its description, parameters, programs,
 * saved state, latency and sound. The fixture gives each of its tests a freshly loaded library and
 * one open instance, and some tests open a second instance from the same library to look for state
 * shared between the two. Tests that measure sound call start() first, because that sets the rate,
 * width and precision which process() then uses. The last two tests handle the library themselves,
 * to check a refused creation and repeated unloading.
 */
#include "tests/host/Plugin.h"

#include "tests/support/Chunks.h"

#include <gmock/gmock.h>

namespace QFN::test
{
namespace
{

using namespace Vst2;
using testing::ElementsAre;

// In samples. Outputs are compared with the input delayed by this much.
constexpr int latency = 32;

// The library is declared first and so destroyed last; the plug-in's closing calls still need its
// code.
struct LoadedPlugin : testing::Test
{
    Library library;
    Plugin plugin { library };
};

TEST_F (LoadedPlugin, SaysWhatItIs)
{
    const auto& record = plugin.getRecord();

    EXPECT_EQ (record.magic, 0x56737450) << "VstP";
    EXPECT_EQ (record.uniqueID, 0x4f73746c) << "Ostl";
    EXPECT_EQ (record.version, 0x030000);
    EXPECT_EQ (record.numInputs, 2);
    EXPECT_EQ (record.numOutputs, 2);
    EXPECT_EQ (record.flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsCanDoubleReplacing
                                 | effFlagsProgramChunks | effFlagsNoSoundInStop);

    EXPECT_EQ (plugin.getText (effGetEffectName), "Ostrel");
    EXPECT_EQ (plugin.getText (effGetVendorString), "Quillfen");
    EXPECT_EQ (plugin.dispatch (effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ (plugin.dispatch (effGetTailSize), 0);
    EXPECT_EQ (plugin.dispatch (effGetNumMidiInputChannels) + plugin.dispatch (effGetNumMidiOutputChannels), 0);

    EXPECT_EQ (plugin.getText (effGetInputProperties, 0), "Input L");
    EXPECT_EQ (plugin.getText (effGetOutputProperties, 1), "Output R");
    EXPECT_FALSE (plugin.setChannels (1, 2));
    EXPECT_FALSE (plugin.setChannels (3, 3));
}

TEST_F (LoadedPlugin, ListsSixParametersAndReadsTypedTexts)
{
    // The typed texts also pin down the scales: Gain goes from 48 dB at 0.5 to 63 dB at 0.75, thus
    // 15 dB for a quarter of the range, while High Shelf Gain moves by 7.5 dB for a quarter.
    const struct
    {
        std::string name, startText, typedText;
        float typedValue;
    } parameters[] { { "Power", "On", "Off", 0.0f },
                     { "Phase", "Off", "On", 1.0f },
                     { "High pass", "Off", "On", 1.0f },
                     { "Gain", "48.00 dB", "63.00 dB", 0.75f },
                     { "High Shelf Gain", "0.00 dB", "-7.50 dB", 0.25f },
                     { "Trim Gain", "0.00 dB", "-22.5 dB", 0.125f } };

    ASSERT_EQ (plugin.getRecord().numParams, numHostParameters);

    for (int index = 0; index < numHostParameters; ++index)
    {
        // A copy, because dispatch() takes a pointer to text that is not const.
        auto expected = parameters[index];
        EXPECT_EQ (plugin.getText (effGetParamName, index), expected.name);
        EXPECT_EQ (plugin.getText (effGetParamLabel, index), "");
        EXPECT_EQ (plugin.getText (effGetParamDisplay, index), expected.startText);
        EXPECT_EQ (plugin.dispatch (effCanBeAutomated, index), 1);

        plugin.dispatch (effString2Parameter, index, 0, expected.typedText.data());
        EXPECT_EQ (plugin.getParameter (index), expected.typedValue);
        EXPECT_EQ (plugin.getText (effGetParamDisplay, index), expected.typedText);
    }
}

TEST_F (LoadedPlugin, ProcessesAndBypassesInEveryPrecisionAndWidthWithItsLatency)
{
    // The latency is reported only once the plug-in has been started; after start() it is 32.
    EXPECT_EQ (plugin.getRecord().initialDelay, 0);

    // Width and precision change from one round to the next on the same instance, so each start()
    // must also undo the previous setup.
    for (const auto& [numChannels, usesDoubles] : { std::pair { 2, true }, { 2, false }, { 1, false }, { 1, true } })
    {
        SCOPED_TRACE (testing::Message() << numChannels << " channels, doubles " << usesDoubles);
        plugin.start ({ 48000.0, numChannels, usesDoubles });
        EXPECT_EQ (plugin.getRecord().initialDelay, latency);

        Channels input { impulse (0.5, 5, 100), impulse (-0.25, 20, 100) };
        input.resize (numChannels);

        // The same input runs twice, first processed and then bypassed. The bypassed output must
        // be the delayed input to the last bit, so switching may neither fade nor leave anything
        // of the first block behind.
        const auto processed = plugin.process (input);
        plugin.dispatch (effSetBypass, 0, 1);
        const auto bypassed = plugin.process (input);
        plugin.dispatch (effSetBypass, 0, 0);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            EXPECT_EQ (bypassed[channel], delayed (input[channel], latency));
            EXPECT_NE (processed[channel], bypassed[channel]);
            EXPECT_EQ (positionOfPeak (processed[channel]), positionOfPeak (input[channel]) + latency);
        }
    }
}

TEST_F (LoadedPlugin, EveryParameterReachesItsControlAndSurvivesANewSampleRate)
{
    // The expected gains are linear factors: 15 dB is 5.62 and -15 dB is 0.178. At 80 Hz they are
    // complex, so that a turned phase counts: -1 is an inversion, and 0.5 + 0.5i is a level of
    // 0.707 turned by 45 degrees. At 8 kHz only the level is compared, which is why the inverted
    // case expects 1 there.
    const struct
    {
        int parameter;
        float value;
        std::complex<double> gainAt80Hz;
        double gainAt8kHz;
    } cases[] { { power, 0.0f, 1.0, 1.0 },   { phase, 1.0f, -1.0, 1.0 },        { highPass, 1.0f, { 0.5, 0.5 }, 1.0 },
                { gain, 0.75f, 5.62, 5.62 }, { trimGain, 0.25f, 0.178, 0.178 }, { highShelfGain, 0.75f, 1.0, 2.05 } };

    constexpr auto sampleRate = 44100.0;
    const Channels input { sine (80.0, 1.0e-3, sampleRate, 2 * 44100), sine (8000.0, 1.0e-3, sampleRate, 2 * 44100) };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter);
        // Puts back what the previous case changed, so that each case moves a single control.
        plugin.setChunk (defaultChunk());
        plugin.setParameter (c.parameter, c.value);
        // One sample is processed at another rate first, so the control has to carry over into the
        // start() at the rate that is measured.
        plugin.start ({ 96000.0 });
        plugin.process ({ { 0.0 }, { 0.0 } });

        plugin.start ({ sampleRate });
        const auto output = plugin.process (input);
        const auto gainOf = [&] (int channel, double frequency)
        {
            // Dividing by the delayed input cancels the latency, which would otherwise turn the
            // phase by a different angle at each frequency.
            return componentAt (output[channel], frequency, sampleRate)
                   / componentAt (delayed (input[channel], latency), frequency, sampleRate);
        };

        // The DC blockers turn 80 Hz by three degrees.
        EXPECT_LT (std::abs (gainOf (0, 80.0) / c.gainAt80Hz - 1.0), 0.1);
        EXPECT_NEAR (std::abs (gainOf (1, 8000.0)) / c.gainAt8kHz, 1.0, 0.05);
    }
}

TEST_F (LoadedPlugin, OffersSixPrograms)
{
    const std::pair<const char*, std::vector<float>> programs[] {
        { "Default", { 1, 0, 0, 0.5f, 0.5f, 0.5f } },         { "Subtle", { 1, 0, 0, 0.54f, 0.545f, 0.46f } },
        { "Sweetness", { 1, 0, 0, 0.565f, 0.615f, 0.425f } }, { "Dull", { 1, 0, 0, 0.45f, 0.425f, 0.565f } },
        { "All the way", { 1, 0, 0, 1.0f, 0.5f, 0.0f } },     { "No rumble", { 1, 0, 1, 0.595f, 0.52f, 0.405f } }
    };

    ASSERT_EQ (plugin.getRecord().numPrograms, 6);
    plugin.start ({});
    plugin.process ({ { 0.0 }, { 0.0 } });

    // Counting down makes the first selection a real change and ends with a return to the default
    // program.
    for (int index = 5; index >= 0; --index)
    {
        plugin.dispatch (effSetProgram, 0, index);
        // The new name must not stick: the name read back below is still the built-in one.
        plugin.dispatch (effSetProgramName, 0, 0, std::string ("Renamed").data());

        EXPECT_EQ (plugin.dispatch (effGetProgram), index);
        EXPECT_EQ (plugin.getText (effGetProgramNameIndexed, index), programs[index].first);
        EXPECT_EQ (plugin.getParameters(), programs[index].second);
    }
}

TEST_F (LoadedPlugin, SavesExactBytesThatAnotherInstanceRestores)
{
    EXPECT_EQ (plugin.getChunk(), defaultChunk());
    EXPECT_EQ (plugin.getChunk().size(), 260u);

    // The first change is the one that is skipped.
    plugin.dispatch (effSetProgram, 0, 1);
    plugin.dispatch (effSetProgram, 0, 1);
    plugin.setParameter (phase, 1.0f);

    // The values are those of program 1 with the phase switched on. Each float is written out as
    // the double it converts to, so 0.54f becomes 0.5400000214576721. The bytes must match
    // exactly, so the order of the entries counts too.
    const auto chunk = chunkOf (stateXml ({ { "Gain", "0.5400000214576721" },
                                            { "High Shelf Gain", "0.5450000166893005" },
                                            { "High pass", "0.0" },
                                            { "Phase", "1.0" },
                                            { "Power", "1.0" },
                                            { "Trim Gain", "0.4600000083446503" } }));
    EXPECT_EQ (plugin.getChunk(), chunk);
    EXPECT_EQ (plugin.getChunk (true), chunk);

    Plugin other (library);
    other.setChunk (chunk, true);
    EXPECT_THAT (other.getParameters(), ElementsAre (1.0f, 1.0f, 0.0f, 0.54f, 0.545f, 0.46f));
    // A chunk carries values but no program number: it was saved under program 1, yet the other
    // instance stays at 0.
    EXPECT_EQ (other.dispatch (effGetProgram), 0);
}

TEST_F (LoadedPlugin, IsNotDisturbedByASecondInstance)
{
    const Channels block { noise (0.5, 256, 1), noise (0.5, 256, 2) };

    plugin.start ({});
    // Two blocks in a row, since the second also depends on what the first left in the plug-in's
    // memory.
    const std::vector alone { plugin.process (block), plugin.process (block) };

    // Starting again must clear that memory, or the blocks below could not repeat the first two.
    plugin.start ({});
    Plugin other (library);
    other.setParameter (gain, 1.0f);
    other.start ({ 96000.0 });

    // The instances take turns, the other one with different gain and sample rate, so a shared
    // buffer or coefficient would show in the next block.
    for (const auto& expected : alone)
    {
        EXPECT_NE (other.process (block), expected);
        EXPECT_EQ (plugin.process (block), expected);
    }
}

TEST (PluginLibrary, GivesNoPluginToAHostWithoutAVersion)
{
    // The callback answers 0 to everything, including the question for its version, and creation
    // must then return null.
    EXPECT_EQ (
        Library().createEffect ([] (AEffect*, VstInt32, VstInt32, VstIntPtr, void*, float) -> VstIntPtr { return 0; }),
        nullptr);
}

TEST (PluginLibrary, LoadsAndUnloadsRepeatedly)
{
    for (int round = 0; round < 10; ++round)
    {
        {
            // The inner braces destroy both instances and then the library before the check that
            // nothing is left loaded. One instance is closed without ever having been started.
            const Library library;
            Plugin neverStarted (library), plugin (library);
            plugin.start ({});
            EXPECT_GT (peakOf (plugin.process ({ noise (0.5, 100), noise (0.5, 100) })[0]), 0.1);
            ASSERT_TRUE (Library::isLoaded());
        }

        ASSERT_FALSE (Library::isLoaded());
    }
}

} // namespace
} // namespace QFN::test
