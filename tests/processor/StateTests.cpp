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
        juce::MemoryBlock block (1000, true);
        processor.getStateInformation (block);
        return { block.begin(), block.end() };
    }

    const std::vector<float> startValues { 0.0f, 1.0f, 1.0f, 0.25f, 0.75f, 0.125f };
    OstrelProcessor processor;
};

std::string withLengthField (std::string chunk, const char (&bytes)[5])
{
    return chunk.replace (4, 4, bytes, 4);
}

TEST_F (State, IgnoresChunksThatAreNotOurs)
{
    const auto good = defaultChunk();
    const auto before = save();

    for (const auto& chunk : { good.substr (0, 8), "VC3!" + good.substr (4), withLengthField (good, "\0\0\0\0"),
                               withLengthField (good, "\xfb\0\0\x80"), good.substr (0, 100), chunkOf (""),
                               chunkOf (stateXml ({ { "Gain", "0.5" } }, "Other")) })
    {
        restore (chunk);
        EXPECT_EQ (save(), before) << chunk;
    }

    restore (withLengthField (good, "\0\0\1\0"));
    EXPECT_EQ (save(), good) << "a length beyond the end is cut to what is there";
}

TEST_F (State, FitsValuesToTheirRangesAndTakesTheDefaultForAnEmptyElement)
{
    restore (chunkOf (
        R"(<OK><PARAM id="Power" value="0.7"/><PARAM id="High pass" value="0.3"/><PARAM id="Phase"/>)"
        R"(<PARAM id="Gain" value="1.5"/><PARAM id="Trim Gain" value="-2"/><PARAM id="High Shelf Gain"/></OK>)"));

    EXPECT_THAT (valuesOf (processor), ElementsAre (1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f));
}

TEST_F (State, KeepsParametersThatAreMissingOrNotFiniteAndElementsThatAreUnknown)
{
    restore (chunkOf (
        stateXml ({ { "Trim Gain", "nan" }, { "Future", "7" }, { "Phase", "-inf" }, { "Gain", "0.5" } }, "ok")));

    EXPECT_THAT (valuesOf (processor), ElementsAre (0.0f, 1.0f, 1.0f, 0.5f, 0.75f, 0.125f));
    EXPECT_EQ (save(), chunkOf (stateXml ({ { "Trim Gain", "0.75" },
                                            { "Future", "7" },
                                            { "Phase", "1.0" },
                                            { "Gain", "0.5" },
                                            { "High Shelf Gain", "0.125" },
                                            { "High pass", "1.0" },
                                            { "Power", "0.0" } },
                                          "ok")));

    restore (defaultChunk());
    EXPECT_EQ (save(), defaultChunk());
}

} // namespace
} // namespace QFN::test
