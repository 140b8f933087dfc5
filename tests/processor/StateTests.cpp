/*
 * Restores good and damaged states, then checks the parameters' values and the bytes of the next
 * save. The chunks are built without the processor, so its reading and writing are each held
 * against something independent. A chunk that cannot be used leaves the whole state alone, while a
 * single unusable value leaves just its own parameter alone.
 */
#include "dsp/ParameterIndex.h"
#include "processor/OstrelProcessor.h"
#include "tests/support/Chunks.h"
#include "tests/support/ProcessorProbes.h"

#include <gmock/gmock.h>

namespace QFN::test
{
namespace
{

using testing::ElementsAre;

/** Starts with every parameter away from its default, so that "kept" and "reset" differ. */
struct State : testing::Test
{
    State()
    {
        for (int index = 0; index < processor.numParameters; ++index)
            automate (processor, index, startValues[index]);
    }

    void restore (const std::string& chunk) { processor.setStateInformation (chunk.data(), (int) chunk.size()); }

    std::string save()
    {
        // The block starts out with 1000 bytes in it, which saving has to replace and not add to.
        juce::MemoryBlock block (1000, true);
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    const std::vector<float> startValues { 0.0f, 1.0f, 1.0f, 0.25f, 0.75f, 0.125f };
    OstrelProcessor processor;
};

// The array of 5 includes the literal's final zero. Passing the count of 4 keeps zeros among the
// bytes from ending the copy early.
std::string withLengthField (std::string chunk, const char (&bytes)[5])
{
    return chunk.replace (4, 4, bytes, 4);
}

TEST_F (State, IgnoresChunksThatAreNotOurs)
{
    const auto good = defaultChunk();
    const auto before = save();

    // In turn: no text, another magic, a length of zero, a length with its top bit set, XML cut
    // short, no root element, and another root tag.
    for (const auto& chunk : { good.substr (0, 8), "VC3!" + good.substr (4), withLengthField (good, "\0\0\0\0"),
                               withLengthField (good, "\xfb\0\0\x80"), good.substr (0, 100), chunkOf (""),
                               chunkOf (stateXml ({ { "Gain", "0.5" } }, "Other")) })
    {
        restore (chunk);
        EXPECT_EQ (save(), before) << chunk;
    }

    // The bytes stand for 65536, lowest first.
    restore (withLengthField (good, "\0\0\1\0"));
    EXPECT_EQ (save(), good) << "a length beyond the end is cut to what is there";
}

TEST_F (State, FitsValuesToTheirRangesAndTakesTheDefaultForAnEmptyElement)
{
    restore (chunkOf (
        R"(<OK><PARAM id="Power" value="0.7"/><PARAM id="High pass" value="0.3"/><PARAM id="Phase"/>)"
        R"(<PARAM id="Gain" value="1.5"/><PARAM id="Trim Gain" value="-2"/><PARAM id="High Shelf Gain"/></OK>)"));

    // The switches snap to the nearer end, 0.7 to 1 and 0.3 to 0, while 1.5 and -2 stop at the
    // ends of the range.
    EXPECT_THAT (valuesOf (processor), ElementsAre (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f));
}

TEST_F (State, KeepsParametersThatAreMissingOrNotFiniteAndElementsThatAreUnknown)
{
    restore (chunkOf (
        stateXml ({ { "Trim Gain", "nan" }, { "Future", "7" }, { "Phase", "-inf" }, { "Gain", "0.5" } }, "ok")));

    EXPECT_THAT (valuesOf (processor), ElementsAre (0.0f, 1.0f, 1.0f, 0.5f, 0.75f, 0.125f));
    // Elements of the chunk keep their order, and the parameters it lacked follow, sorted by ID
    // with capitals first.
    EXPECT_EQ (save(), chunkOf (stateXml ({ { "Trim Gain", "0.75" },
                                            { "Future", "7" },
                                            { "Phase", "1.0" },
                                            { "Gain", "0.5" },
                                            { "High Shelf Gain", "0.125" },
                                            { "High pass", "1.0" },
                                            { "Power", "0.0" } },
                                          "ok")));

    // Neither the unknown element nor the order of the earlier chunk may outlast this restore.
    restore (defaultChunk());
    EXPECT_EQ (save(), defaultChunk());
}

TEST_F (State, TakesManyUnknownElementsButNoMoreThanItsNextSaveCanBringBack)
{
    // A save has nine tags besides these: the declaration, the root's two and the six parameters.
    constexpr auto mostUnknown = 256 - 9;
    const std::string unknown = R"(<PARAM id="Future" value="7"/>)";

    for (int count = mostUnknown - 1; count <= mostUnknown + 10; ++count)
    {
        restore (defaultChunk());
        // With 248 unknown elements this chunk has just 252 tags, but its save would add the other
        // five parameters and reach 257, so it is refused as a whole.
        restore (chunkOf (R"(<OK><PARAM id="Gain" value="0.25"/>)" + repeated (unknown, count) + "</OK>"));

        const auto saved = save();
        const auto isTaken = count <= mostUnknown;
        EXPECT_EQ (valueOf (processor, ParameterIndex::gain), isTaken ? 0.25f : 0.5f) << count;
        EXPECT_EQ (saved.find (repeated (unknown, count)) != std::string::npos, isTaken) << count;

        // Moves the gain away, so that a refused restore would show.
        automate (processor, ParameterIndex::gain, 1.0f);
        restore (saved);
        EXPECT_EQ (save(), saved) << count;
    }
}

TEST_F (State, ReadsTextBeyondAsciiAndNothingBeyondItsLength)
{
    auto chunk = chunkOf (stateXml ({ { "Gain", "0.5" }, { "H\xc3\xb6he &amp; \xe2\x82\xac", "7" } }));
    // Takes the place of the final zero, past the length given in the header, so none of it may be
    // read.
    restore (chunk.replace (chunk.size() - 1, 1, "\xff<!DOCTYPE"));

    EXPECT_THAT (save(), testing::HasSubstr (R"(value="0.5"/><PARAM id="H&#246;he &amp; &#8364;" value="7"/>)"));
}

} // namespace
} // namespace QFN::test
