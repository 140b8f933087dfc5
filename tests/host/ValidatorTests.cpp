/*
 * Puts the plug-in through unusual block lengths, missing setup calls, values out of range, access
 * from several threads and broken saved states. The checks are mostly that output stays finite,
 * that parameters stay between 0 and 1 and that refused input leaves the state as it was. Where
 * the sound itself matters, it is compared with a run that was set up properly. Assertions that
 * the plug-in is expected to raise are announced by source file in an object that lives as long as
 * the provoking code.
 */
#include "tests/host/AudioThread.h"
#include "tests/support/Chunks.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

/*  What plug-in validators, and careless hosts, do to a plug-in. */

namespace QFN::test
{
namespace
{

using namespace Vst2;

// A NaN fails both comparisons, so this matcher turns it down as well.
const auto areAllNormalised = testing::Each (testing::AllOf (testing::Ge (0.0f), testing::Le (1.0f)));

struct Validator : testing::Test
{
    static Channels stereoNoise (int length) { return { noise (1.0, length, 1), noise (1.0, length, 2) }; }

    Library library;
    Plugin plugin { library };
    std::mt19937 random { 1 };
};

TEST_F (Validator, BlocksOfAnyLengthGiveTheSameSound)
{
    const auto input = noise (1.0, 5000);
    // Promises blocks of 64 samples, which the blocks of 871, 4000 and 5000 below exceed.
    const Plugin::Configuration smallMonoBlocks { 48000.0, 1, false, 64 };

    plugin.start (smallMonoBlocks);
    const auto inOneBlock = plugin.process ({ input })[0];

    plugin.start (smallMonoBlocks);
    Signal inPieces;

    // The lengths add up to 5000, the whole input. Empty blocks come first and in the middle, and
    // 63 and 64 lie at the promised size.
    for (const auto length : { 0, 1, 1, 0, 63, 64, 871, 4000 })
    {
        // What has been collected so far tells where the next piece begins: after 0, 1, 1, 0 and
        // 63 samples, the piece of 64 starts at 65.
        const auto start = input.begin() + (int) inPieces.size();
        const auto piece = plugin.process ({ Signal (start, start + length) })[0];
        inPieces.insert (inPieces.end(), piece.begin(), piece.end());
    }

    EXPECT_EQ (largestDifference (inPieces, inOneBlock), 0.0);
}

TEST_F (Validator, ProcessingBeforeAnyPrepareAndPreparingWithoutASuspend)
{
    Plugin orderly (library);

    for (auto* instance : { &plugin, &orderly })
        instance->setParameter (gain, 0.9f);

    {
        const ExpectedAssertions hostsMistake ({ "juce_audio_plugin_client_VST2.cpp" });
        // This instance has had no start(), so it has neither a sample rate nor a resume.
        EXPECT_TRUE (isFinite (plugin.process (stereoNoise (300))[0]));
    }

    for (const auto sampleRate : { 22050.0, 384000.0, 88200.0 })
    {
        // Only the rate is set before resuming, without suspending first, while the orderly
        // instance goes through the full start(). Both must then sound the same.
        plugin.dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
        plugin.dispatch (effMainsChanged, 0, 1);
        // Single precision, because the other instance never had a start() and therefore still
        // processes floats.
        orderly.start ({ sampleRate, 2, false });

        EXPECT_EQ (largestDifference (plugin.process (stereoNoise (300))[1], orderly.process (stereoNoise (300))[1]),
                   0.0);
    }
}

TEST_F (Validator, NarrowingTheLayoutWithoutANewPrepare)
{
    plugin.start ({});
    // The layout changes while the plug-in is running and no start() follows, so process() passes
    // one channel to a plug-in that was set up for two.
    ASSERT_TRUE (plugin.setChannels (1, 1));

    for (const auto isBypassed : { 0, 1 })
    {
        plugin.dispatch (effSetBypass, 0, isBypassed);
        EXPECT_TRUE (isFinite (plugin.process ({ noise (1.0, 300) })[0]));
    }
}

TEST_F (Validator, AutomationOutOfRangeIsLimitedAndANaNChangesNothing)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    plugin.start ({});

    plugin.setParameter (gain, 7.0f);
    plugin.setParameter (trimGain, -infinity);
    plugin.setParameter (highShelfGain, 0.25f);
    // Taken after the limiting and before the NaNs, so that comparing it later shows whether a NaN
    // altered the state.
    const auto before = plugin.getChunk();

    {
        const ExpectedAssertions valueNotInRange ({ "juce_NormalisableRange.h" });

        for (const auto index : { gain, trimGain, highShelfGain, power })
            plugin.setParameter (index, std::numeric_limits<float>::quiet_NaN());
    }

    // In host order: gain was limited from 7 to 1 and trimGain from minus infinity to 0, and the
    // rest kept their values.
    EXPECT_THAT (plugin.getParameters(), testing::ElementsAre (1.0f, 0.0f, 0.0f, 1.0f, 0.25f, 0.0f));
    EXPECT_EQ (plugin.getChunk(), before);

    // A NaN that had slipped through to the audio side would show up in this output.
    plugin.start ({ 44100.0 });
    EXPECT_TRUE (isFinite (plugin.process (stereoNoise (300))[0]));
}

TEST_F (Validator, AutomationProgramsAndStatesConcurrentlyWithAudio)
{
    plugin.start ({});
    const AudioThread audio (plugin);
    // The audio thread's block count ends both loops below, so there is no fixed number of rounds.
    const auto isPlaying = [&audio] { return audio.getNumBlocks() < 300; };

    std::thread automation (
        [&]
        {
            while (isPlaying())
            {
                // In this test the generator belongs to this thread alone; it has no lock, so the
                // loop on the main thread must not draw from it.
                plugin.setParameter ((int) (random() % numHostParameters), (float) (random() % 1001) / 1000.0f);
                EXPECT_LT (plugin.dispatch (effGetProgram), 6);
            }
        });

    // Saves, switches the program and restores while audio and automation run. Automation can step
    // in between any two of these calls, so the values can only be checked for their range.
    for (int round = 0; isPlaying(); ++round)
    {
        const auto chunk = plugin.getChunk();
        plugin.dispatch (effSetProgram, 0, round % 6);
        plugin.setChunk (chunk);
        EXPECT_THAT (plugin.getParameters(), areAllNormalised);
    }

    // The thread uses the plug-in and this function's variables, so it must end before they go.
    automation.join();
    EXPECT_TRUE (audio.hasOutputStayedFinite());
}

TEST_F (Validator, ChunksThatAreCraftedAgainstTheParser)
{
    // Builds 30000 opening tags followed by as many closing ones. The bracket is a parameter
    // because the overlong form, the bytes c0 bc, decodes to "<" in a lenient UTF-8 reader.
    const auto nestedWith = [] (const std::string& bracket)
    { return repeated (bracket + "a>", 30000) + repeated (bracket + "/a>", 30000); };

    // The literal with the broken letter is split after \xa2 because the next character, an "a",
    // would otherwise be read as part of the hexadecimal escape.
    const std::pair<const char*, std::string> texts[] {
        { "an entity that holds itself",
          R"(<!DOCTYPE OK [<!ENTITY g "x&g;">]><OK><PARAM id="Gain" value="&g;"/></OK>)" },
        { "binary data of a negative size", R"(<OK base64:a="-1."/>)" },
        { "binary data of a huge size", R"(<OK base64:a="50000000."/>)" },
        { "binary data behind a broken letter", "<OK \xe1\xa2"
                                                R"(ase64:a="-1."/>)" },
        { "deep nesting", "<OK>" + nestedWith ("<") + "</OK>" },
        { "deep nesting with overlong brackets", "<OK>" + nestedWith ("\xc0\xbc") + "</OK>" },
        { "a reference that runs over the end", std::string ("<OK>&#x") + '\0' + nestedWith ("<") + "</OK>" },
        { "an entity that is read as an element", R"(<OK>&<a/>;</OK>)" },
        { "text after a processing instruction", "<OK><?a?>b</OK>" }
    };

    for (const auto& [what, text] : texts)
    {
        // Values other than the defaults, so that a reset to the defaults is noticed as well as a
        // change.
        plugin.setChunk (chunkOf (stateXml ({ { "Trim Gain", "0.25" }, { "Gain", "0.75" } })));
        const auto before = plugin.getChunk();

        plugin.setChunk (chunkOf (text));
        // The cut at 1000 bytes keeps the failure message readable if the state has swollen.
        EXPECT_EQ (plugin.getChunk().substr (0, 1000), before) << what;
    }
}

TEST_F (Validator, DamagedChunksByTheThousand)
{
    const std::vector<std::string> debris { "nan",
                                            "inf",
                                            "-",
                                            "1e999",
                                            "9",
                                            "\"",
                                            "<",
                                            ">",
                                            "/",
                                            "&",
                                            "&#0;",
                                            "<!--",
                                            "<a>b</a>",
                                            "<![CDATA[",
                                            R"(<PARAM id="Gain" value="nan"/>)",
                                            "\xff",
                                            std::string (1, '\0') };

    // Cuts the chunk short, overwrites one byte or inserts debris, with chances of 1, 2 and 5 in
    // 8. The result is never empty, so it can be damaged a second time without a remainder by
    // zero.
    const auto damage = [&] (std::string chunk)
    {
        const auto position = random() % chunk.size();
        const auto kind = random() % 8;

        if (kind == 0)
            return chunk.substr (0, position + 1);

        if (kind < 3)
            return chunk.replace (position, 1, 1, (char) random());

        // Much of the debris goes where a value starts.
        const auto value = chunk.find ("value=\"", position);
        // Kinds 3 to 5 go behind the next value=", which is 7 characters long: found at 100, the
        // debris goes in at 107. Without such a place ahead, the random position serves.
        const auto place = kind < 6 && value != std::string::npos ? value + 7 : position;
        // Overwrites up to 3 bytes, so the debris can also swallow a quote or bracket that
        // follows.
        return chunk.replace (place, random() % 4, debris[random() % debris.size()]);
    };

    // With a length field that lets all of the added bytes be read.
    auto roomyChunk = defaultChunk();
    roomyChunk[5] = 0x10;
    plugin.start ({});

    // JUCE remarks on text that is not UTF-8, on illegal names and on XML that no tree can hold, and copes.
    const ExpectedAssertions malformedText (
        { "juce_String.cpp", "juce_CharPointer_UTF8.h", "juce_ValueTree.cpp", "juce_XmlElement.cpp" });

    // The plug-in is not reset between rounds, so each chunk meets whatever state the earlier ones
    // left.
    for (int round = 0; round < 5000; ++round)
    {
        // Even rounds damage the chunk once, odd rounds twice.
        const auto chunk = round % 2 == 0 ? damage (roomyChunk) : damage (damage (roomyChunk));
        plugin.setChunk (chunk);

        ASSERT_THAT (plugin.getParameters(), areAllNormalised) << chunk;
        ASSERT_TRUE (isFinite (plugin.process (stereoNoise (16))[0])) << chunk;

        // Whatever was taken in, the next save must still bring the sound back.
        const auto values = plugin.getParameters();
        const auto saved = plugin.getChunk();
        // Moves the gain away first; otherwise a restore that did nothing would pass.
        plugin.setParameter (gain, 0.123f);
        plugin.setChunk (saved);
        ASSERT_THAT (plugin.getParameters(), testing::Pointwise (testing::FloatEq(), values)) << chunk;
    }
}

} // namespace
} // namespace QFN::test
