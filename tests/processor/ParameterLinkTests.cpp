/*
 * Moves one parameter and checks what a link does to the other, by its value and by what the host
 * hears. The first test builds its own link in each mode. The others use the processor's link
 * between gain and trim gain, which moves one against the other once it is enabled.
 */
#include "processor/ParameterLink.h"

#include "dsp/ParameterIndex.h"
#include "processor/OstrelProcessor.h"
#include "tests/support/ProcessorProbes.h"

#include <gmock/gmock.h>

#include <thread>

namespace QFN::test
{
namespace
{

using namespace ParameterIndex;
using testing::ElementsAre;

TEST (ParameterLink, MovesTheOtherParameterInEachModeAndDirection)
{
    // The gain goes from 0.5 to 0.6, then the shelf to 0.4. With inverseRelative the shelf first
    // falls from 0.2 to 0.1, and its rise of 0.3 then takes the gain from 0.6 to 0.3. An unknown
    // mode, here 7, acts as copy.
    const std::tuple<LinkMode, float, float> cases[] { { LinkMode::copy, 0.6f, 0.4f },
                                                       { LinkMode::relative, 0.3f, 0.7f },
                                                       { LinkMode::inverseRelative, 0.1f, 0.3f },
                                                       { LinkMode { 7 }, 0.6f, 0.4f } };

    for (const auto& [mode, shelfAfterGainMoved, gainAfterShelfMoved] : cases)
    {
        SCOPED_TRACE ((int) mode);
        OstrelProcessor processor;
        automate (processor, highShelfGain, 0.2f);

        ParameterLink link (processor.apvts, "Gain", "High Shelf Gain", mode);
        link.enabled = true;

        automate (processor, gain, 0.6f);
        EXPECT_NEAR (valueOf (processor, highShelfGain), shelfAfterGainMoved, 1.0e-6);

        automate (processor, highShelfGain, 0.4f);
        EXPECT_NEAR (valueOf (processor, gain), gainAfterShelfMoved, 1.0e-6);
    }
}

TEST (ParameterLink, StartsWithoutAJumpAndStopsAtTheEndOfTheRange)
{
    OstrelProcessor processor;
    HostLog host (processor);

    automate (processor, gain, 0.8f);
    automate (processor, trimGain, 0.05f);
    EXPECT_THAT (host.take(), ElementsAre ("Gain = 0.80", "Trim Gain = 0.05"));

    // Enabling moves nothing by itself. The gain's step of 0.1 would then take the trim from 0.05
    // to -0.05, so it stops at 0.
    processor.gainTrimLink->enabled = true;
    automate (processor, gain, 0.9f);
    EXPECT_THAT (host.take(), ElementsAre ("begin Trim Gain", "Trim Gain = 0.00", "end Trim Gain", "Gain = 0.90"));

    // What went beyond the end is forgotten.
    automate (processor, gain, 0.8f);
    EXPECT_NEAR (valueOf (processor, trimGain), 0.1f, 1.0e-6);
}

TEST (ParameterLink, IsSwitchedConcurrentlyWithAutomation)
{
    OstrelProcessor processor;
    std::atomic<bool> isDone { false };

    std::thread automation (
        [&]
        {
            for (int step = 0; step < 10000; ++step)
                automate (processor, gain, (float) (step % 11) / 10.0f);

            isDone = true;
        });

    for (auto isOn = true; ! isDone; isOn = ! isOn)
        processor.gainTrimLink->enabled = isOn;

    automation.join();

    // It has neither lost track nor got stuck.
    processor.gainTrimLink->enabled = false;
    automate (processor, trimGain, 0.5f);
    processor.gainTrimLink->enabled = true;
    // The automation's last step, 9999 % 11 = 0, left the gain at 0, so there is room for this
    // move.
    automate (processor, gain, valueOf (processor, gain) + 0.25f);
    EXPECT_FLOAT_EQ (valueOf (processor, trimGain), 0.25f);
}

TEST (ParameterLink, LetsGoOfItsParametersWhenDestroyed)
{
    OstrelProcessor processor;
    processor.gainTrimLink->enabled = true;
    processor.gainTrimLink.reset();

    // A link still registered as a listener would be called here after its destruction.
    automate (processor, gain, 0.9f);
    automate (processor, trimGain, 0.7f);
    EXPECT_EQ (valueOf (processor, gain), 0.9f);
}

} // namespace
} // namespace QFN::test
