/*
 * Tests the whole processing chain from the outside, through its parameters, its audio and its
 * meter. Chain wraps an OstrelDsp that is prepared with its controls at rest, and a later call to
 * set makes them glide from there. Measurements of level use sines and pick out one frequency,
 * while the tests of state and block handling compare samples exactly. Those exact comparisons run
 * two chains side by side, or one chain twice, so they hold no stored values.
 */
#include "dsp/OstrelDsp.h"

#include "dsp/ParameterIndex.h"
#include "tests/support/Allocations.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace QFN::test
{
namespace
{

using namespace ParameterIndex;
using Settings = std::initializer_list<std::pair<int, float>>;

// Written out here, and not read from the class, so that a change of latency is noticed.
constexpr int latency = 32;
constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr auto infinity = std::numeric_limits<double>::infinity();

/** A prepared chain, whose controls have already arrived at their settings. */
struct Chain
{
    // The second prepare repeats the first one's arguments. That keeps the settings, which a
    // change of arguments would reset, and ends their glides, so the first sample processed
    // already has the final sound.
    explicit Chain (double sampleRate = 48000.0, Settings settings = {}, int numChannels = 1)
    {
        dsp.prepare (sampleRate, 512, numChannels, numChannels);
        set (settings);
        dsp.prepare (sampleRate, 512, numChannels, numChannels);
    }

    void set (Settings settings)
    {
        for (const auto& [index, value] : settings)
            dsp.setParameter (index, value);
    }

    // Takes its own copy of the channels and processes them in place, so the chain must cope with
    // input and output being the same memory. The last block is shorter when the length is not a
    // multiple of blockLength.
    Channels processAll (Channels channels, int blockLength = 512)
    {
        const auto length = (int) channels[0].size();

        for (int start = 0; start < length; start += blockLength)
        {
            const auto block = pointersInto (channels, start);
            dsp.process (std::min (blockLength, length - start), block.data(), block.data());
        }

        return channels;
    }

    Signal process (const Signal& signal) { return processAll ({ signal })[0]; }

    // Handles one channel in a single block, so it suits a Chain that was made with one channel.
    Signal bypass (Signal signal)
    {
        auto* const samples = signal.data();
        dsp.processBypassed ((int) signal.size(), &samples, &samples);
        return signal;
    }

    OstrelDsp dsp { nullptr };
};

/** What the settings do to a quiet sine, relative to the start values. */
std::complex<double> effectAt (double frequency, Settings settings, double sampleRate = 48000.0)
{
    // Three seconds at an amplitude of 0.0001, which is quiet enough for the nonlinear stages to
    // hardly matter.
    const auto input = sine (frequency, 1.0e-4, sampleRate, 3 * (int) sampleRate);

    // Dividing by a chain at its start values cancels the delay and whatever else both chains
    // share. The quotient is complex, so a reversed polarity shows up as -1.
    return componentAt (Chain (sampleRate, settings).process (input), frequency, sampleRate)
           / componentAt (Chain (sampleRate).process (input), frequency, sampleRate);
}

void append (Signal& signal, const Signal& more)
{
    signal.insert (signal.end(), more.begin(), more.end());
}

//==============================================================================
TEST (OstrelDsp, DelaysBy32SamplesAtEveryOversamplingFactor)
{
    for (const auto sampleRate : { 22050.0, 48000.0, 96000.0, 192000.0, 384000.0 })
    {
        Chain chain (sampleRate);
        EXPECT_EQ (chain.dsp.latencySamples, latency);
        // An impulse at sample 5 has to peak at sample 37 at each rate.
        EXPECT_EQ (positionOfPeak (chain.process (impulse (0.001, 5, 200))), 5 + latency) << sampleRate;
    }
}

TEST (OstrelDsp, GivesAFullScaleSineItsHarmonics)
{
    // At 2 kHz the transformers are all but linear, and at 192 kHz no resampling filter interferes.
    constexpr auto sampleRate = 192000.0, frequency = 2000.0;
    const auto output = Chain (sampleRate).process (sine (frequency, 1.0, sampleRate, 3 * (int) sampleRate));
    // A harmonic's level is read at a multiple of the fundamental, in decibels relative to an
    // amplitude of 1.
    const auto levelOf = [&] (int harmonic)
    { return toDecibels (std::abs (componentAt (output, harmonic * frequency, sampleRate))); };

    for (const auto& [harmonic, level] :
         { std::pair { 1, 0.0 }, { 2, -80.4 }, { 3, -55.0 }, { 4, -91.2 }, { 5, -67.1 }, { 6, -102.8 }, { 7, -82.3 } })
    {
        // The levels in the list are those before the low pass at 39.5 kHz, so its loss is added
        // here. At the seventh harmonic, 14 kHz, it takes off about 0.5 dB, which is more than the
        // tolerance.
        const auto postFilter = toDecibels (1.0 / std::hypot (1.0, harmonic * frequency / 39500.0));
        EXPECT_NEAR (levelOf (harmonic), level + postFilter, 0.1) << "harmonic " << harmonic;
    }

    EXPECT_LT (levelOf (9), -130.0);
}

TEST (OstrelDsp, EachControlHasItsResponse)
{
    // The calls have to spell out Settings, because a generic lambda cannot deduce a type from
    // bare braces.
    const auto decibelsAt = [] (auto... arguments) { return toDecibels (std::abs (effectAt (arguments...))); };

    // The ends of the gain control lie 30 dB below and above its start value.
    EXPECT_NEAR (decibelsAt (1000.0, Settings { { gain, 0.0f } }), -30.0, 0.001);
    EXPECT_NEAR (decibelsAt (1000.0, Settings { { gain, 1.0f } }), 30.0, 0.001);
    EXPECT_NEAR (decibelsAt (1000.0, Settings { { trimGain, 0.25f } }), -15.0, 0.001);
    // Adding 1 to a ratio of -1 leaves zero, so this checks the polarity and the level together.
    EXPECT_LT (std::abs (effectAt (1000.0, { { phase, 1.0f } }) + 1.0), 1.0e-9);

    // The expected curve is a first-order high pass at 80 Hz. It gives about -12.3 dB at 20 Hz, -3
    // dB at 80 Hz and almost nothing at 1 kHz.
    for (const auto frequency : { 20.0, 80.0, 1000.0 })
        EXPECT_NEAR (decibelsAt (frequency, Settings { { highPass, 1.0f } }),
                     toDecibels (frequency / std::hypot (frequency, 80.0)), 0.01);

    // The shelf is flat in the bass, and far above its corner nears 16.75 dB either way.
    EXPECT_NEAR (decibelsAt (20.0, Settings { { highShelfGain, 1.0f } }), 0.0, 0.01);
    // Measured at 192 kHz because 90 kHz lies above Nyquist at the default rate.
    EXPECT_NEAR (decibelsAt (90000.0, Settings { { highShelfGain, 1.0f } }, 192000.0), 16.75, 0.05);
    EXPECT_NEAR (decibelsAt (90000.0, Settings { { highShelfGain, 0.0f } }, 192000.0), -16.75, 0.05);
    EXPECT_NEAR (decibelsAt (90000.0, Settings { { highShelfGain, 0.75f } }, 192000.0), 6.54, 0.05);

    // A switch is off at exactly a half, and other indices are nobody's.
    EXPECT_EQ (effectAt (80.0, { { highPass, 0.5f }, { 6, 1.0f }, { -1, 0.0f } }), 1.0);
}

TEST (OstrelDsp, ClipsAtTheShapersTurningPoints)
{
    // Adds 30 dB to a sine that is already at full scale, so the output is driven hard against
    // both limits.
    const auto output = Chain (192000.0, { { gain, 1.0f } }).process (sine (2000.0, 1.0, 192000.0, 192000));
    // A period is 96 samples, so the last 960 hold ten whole ones, taken after most of a second
    // has passed.
    const auto [lowest, highest] = std::minmax_element (output.end() - 960, output.end());

    // Compares the distance between the extremes, which a constant offset in the output does not
    // alter.
    EXPECT_NEAR (*highest - *lowest, 1.5276 + 1.5154, 0.01);
}

TEST (OstrelDsp, RecoversFromAGrossOverload)
{
    // Without their limits, the fluxes would run away within a few samples of this.
    Chain chain (48000.0, { { trimGain, 1.0f } });
    // The first demand is just that a tenth of a second at a million times full scale leaves no
    // infinity or NaN.
    EXPECT_TRUE (isFinite (chain.process (sine (30.0, 1.0e6, 48000.0, 4800))));

    chain.set ({ { trimGain, 0.5f } });
    // The same chain goes on with whatever state the overload left. Twenty seconds give it time to
    // settle, and the sine then has to come out within one per cent of its level.
    const auto afterwards = chain.process (sine (1000.0, 0.1, 48000.0, 20 * 48000));
    EXPECT_NEAR (std::abs (componentAt (afterwards, 1000.0, 48000.0)), 0.1, 0.001);
}

/** Saved mixes rely on the exact sound. The expected samples come from a separate model of the chain,
    written as one plain loop over the samples.
*/
TEST (OstrelDsp, KeepsItsSoundThroughGlidesAndSaturation)
{
    const struct
    {
        double sampleRate;
        // The last output sample of each of the four stretches below, in the order in which they
        // are rendered.
        std::array<double, 4> expected;
    } cases[] { { 44100.0, { -0.3328941857612, 1.3657890730127, -0.0105458455294, 0.0881056384476 } },
                { 96000.0, { -0.3010441248419, 0.8460293124127, -0.0368445933974, -0.0081421406863 } },
                { 192000.0, { -0.2839966059511, 0.4649377402470, -0.0749015911170, -0.1373786926779 } } };

    for (const auto& [sampleRate, expected] : cases)
    {
        // The offset drives the transformers' cores into saturation.
        auto input = noise (0.5, 4000);
        std::for_each (input.begin(), input.end(), [] (double& sample) { sample += 2.0; });

        Chain chain (sampleRate);
        // Only one sample is kept from each stretch, but the chain carries its state along, so
        // that sample depends on all that went before. Reordering or resizing a stretch changes
        // the later values.
        const auto atStart = chain.process (noise (0.8, 100)).back();

        // There is no prepare after this, so the controls glide during the next stretch. The same
        // holds for the two changes further down.
        chain.set ({ { highPass, 1.0f }, { gain, 0.9f }, { trimGain, 0.4f }, { highShelfGain, 0.8f } });
        const auto gliding = chain.process (noise (0.8, 3000)).back();

        chain.set ({ { highPass, 0.0f }, { phase, 1.0f }, { gain, 0.5f } });
        const auto saturated = chain.process (input).back();

        // Turning the power off brings in the crossfade to the dry signal, the one part that the
        // earlier stretches leave out.
        chain.set ({ { power, 0.0f } });
        const auto fading = chain.process (noise (0.8, 1000)).back();

        // The tolerance leaves room for rounding between two ways of writing the same sums, and
        // for little else.
        EXPECT_LT (largestDifference ({ atStart, gliding, saturated, fading }, { expected.begin(), expected.end() }),
                   1.0e-10)
            << sampleRate;
    }
}

TEST (OstrelDsp, GivesTheSameBitsWhateverTheBlockLengthAndTheOtherChannels)
{
    const Channels input { noise (1.0, 1500, 1), noise (1.0, 1500, 2), noise (1.0, 1500, 3) };

    const auto render = [] (double sampleRate, const Channels& channels, int blockLength)
    {
        Chain chain (sampleRate, {}, (int) channels.size());
        // Set after the construction, so the glides and the fade are under way while the blocks
        // are cut. A glide that advanced per block and not per sample would show up here.
        chain.set ({ { power, 0.0f }, { highPass, 1.0f }, { gain, 0.8f }, { highShelfGain, 0.1f } });
        return chain.processAll (channels, blockLength);
    };

    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0 })
    {
        // The reference renders each channel in a chain of its own, one sample at a time, so that
        // neither block edges nor neighbouring channels can have an influence.
        Channels eachAlone;

        for (const auto& channel : input)
            eachAlone.push_back (render (sampleRate, { channel }, 1)[0]);

        // The lengths include odd ones and both 64 and 65. With 65 the last block is a short one
        // of 5 samples, and 1500 takes everything at once. The comparison is exact, with no
        // tolerance.
        for (const auto blockLength : { 3, 21, 64, 65, 1500 })
            EXPECT_TRUE (render (sampleRate, input, blockLength) == eachAlone)
                << sampleRate << " Hz, blocks of " << blockLength;
    }
}

TEST (OstrelDsp, RoundsOnlyTheOutputForFloats)
{
    const auto source = noise (1.0, 500);
    // The noise is rounded to floats first, and both chains are fed those rounded values, so the
    // input cannot account for a difference.
    const std::vector<float> input (source.begin(), source.end());
    std::vector<float> output (input.size());

    const auto* const in = input.data();
    auto* const out = output.data();
    Chain().dsp.process ((int) input.size(), &in, &out);

    // Floats convert to doubles exactly. Rounding this result once must then give the float output
    // bit for bit, which fails if a stage in between works in single precision.
    const auto inDoubles = Chain().process ({ input.begin(), input.end() });
    EXPECT_EQ (output, std::vector<float> (inDoubles.begin(), inDoubles.end()));
}

TEST (OstrelDsp, KeepsOneDryTimelineAcrossBypass)
{
    // With the power off and its fade finished, process should give the delayed input and nothing
    // else.
    Chain chain (48000.0, { { power, 0.0f } });
    Signal input, output;

    for (const auto length : { 100, 7, 20, 90, 33 })
    {
        // The third argument differs from block to block, so a repeated or misplaced block cannot
        // pass unnoticed.
        const auto block = noise (1.0, length, length);
        append (input, block);
        // The blocks of 7 and 90 samples go through the bypass. The first is shorter than the
        // delay of 32 and the second longer, so samples enter by one route and leave by the other
        // in both directions.
        append (output, length == 7 || length == 90 ? chain.bypass (block) : chain.process (block));
    }

    EXPECT_EQ (output, delayed (input, latency));
}

TEST (OstrelDsp, TakesANonFiniteSampleAsZero)
{
    for (const auto bad : { notANumber, infinity, -infinity })
    {
        // Sample 290 is among the last 32 of 300, so it is still in the dry delay when the block
        // ends and comes out at index 22 of the next one.
        auto clean = noise (0.5, 300), damaged = clean;
        clean[290] = 0.0;
        damaged[290] = bad;

        Chain reference, chain;
        EXPECT_EQ (chain.process (damaged), reference.process (clean));

        // A bypass passes it on, but what it leaves in the dry delay does no harm.
        chain.bypass (damaged);
        // The second bypass lets out the bad sample that the first one left in the delay, and
        // leaves another behind.
        EXPECT_FALSE (isFinite (chain.bypass (damaged)));
        // Once is enough for the reference, since the delay keeps just the last 32 samples and
        // they would be the same after a second pass.
        reference.bypass (clean);

        EXPECT_EQ (chain.process (clean), reference.process (clean));
        EXPECT_EQ (chain.dsp.getMeterLevel (0), reference.dsp.getMeterLevel (0));
    }
}

TEST (OstrelDsp, PrepareSilencesTheChainAndResetsTheControlsOnlyOnAChange)
{
    const auto input = noise (1.0, 300);
    const Settings settings { { power, 0.0f }, { highPass, 1.0f }, { phase, 1.0f },
                              { gain, 0.7f },  { trimGain, 0.2f }, { highShelfGain, 0.9f } };

    // The first part repeats prepare with the same arguments. The meter must drop to its silent
    // reading and the same input must give the same output again, which needs the settings kept
    // and the old audio gone.
    Chain chain (48000.0, { { highPass, 1.0f }, { gain, 0.7f } });
    const auto firstTime = chain.process (input);
    chain.dsp.prepare (48000.0, 512, 1, 1);
    EXPECT_LT (chain.dsp.getMeterLevel (0), -4.0);
    EXPECT_EQ (chain.process (input), firstTime);

    // Each row differs from the arguments before it in one respect: first the block size, then the
    // number of inputs, then the sample rate. Each change alone has to reset the controls.
    for (const auto& [sampleRate, blockSize, numInputs] :
         { std::tuple { 48000.0, 256, 1 }, { 48000.0, 256, 2 }, { 96000.0, 256, 2 } })
    {
        // Moves all six controls away from their start values, so that any one that survives the
        // prepare makes the chain differ from the fresh one.
        chain.set (settings);
        chain.dsp.prepare (sampleRate, blockSize, numInputs, 1);

        // Moving the shelf shows whether the trim and the polarity in it were forgotten too.
        Chain fresh (sampleRate);
        fresh.set ({ { highShelfGain, 0.6f } });
        chain.set ({ { highShelfGain, 0.6f } });

        EXPECT_EQ (chain.process (input), fresh.process (input));
        EXPECT_EQ (chain.dsp.getMeterLevel (0), fresh.dsp.getMeterLevel (0));
    }
}

TEST (OstrelDsp, MetersTheOutputsPeakOverSixtyDecibels)
{
    // Before any prepare the meter already gives a finite reading, far below the bottom of its
    // scale.
    EXPECT_EQ (OstrelDsp (nullptr).getMeterLevel (0), -4.21785306930542);

    // Everything but the dry signal is faded out, and "Power" comes on just for the reading.
    const auto readingAfter = [] (double peak, int samplesLater, int index = 0, float powerAtReading = 1.0f)
    {
        // The impulse goes into the second channel and the first stays silent, so a meter that
        // looked at one channel would miss it.
        Chain chain (48000.0, { { power, 0.0f } }, 2);
        // The impulse leaves the delay at index 32, so this length makes it the last sample when
        // samplesLater is 0, and the meter has had no time to fall.
        const auto length = latency + 1 + samplesLater;
        chain.processAll ({ Signal (length), impulse (peak, 0, length) });
        chain.set ({ { power, powerAtReading } });
        return chain.dsp.getMeterLevel (index);
    };

    // The scale is 1 + dB / 60: full scale reads 1, a peak of 0.5 at -6.02 dB reads 0.8997, and
    // 0.001 at -60 dB reads 0. The negative peak checks that the size counts and not the sign.
    EXPECT_EQ (readingAfter (1.0, 0), 1.0);
    EXPECT_EQ (readingAfter (-0.5, 0), 0.8996566534042358);
    EXPECT_NEAR (readingAfter (0.001, 0), 0.0, 1.0e-9);
    // At 48 kHz, 720 samples are 15 ms, in which the level falls by a factor of e, or 8.7 dB, for
    // a reading of about 0.855.
    EXPECT_NEAR (readingAfter (1.0, 720), 1.0 + toDecibels (std::exp (-1.0)) / 60.0, 1.0e-6) << "15 ms later";
    // An index other than 0 reads 0, and so does the meter while the power is off.
    EXPECT_EQ (readingAfter (1.0, 0, 1), 0.0);
    EXPECT_EQ (readingAfter (1.0, 0, 0, 0.0f), 0.0);
}

TEST (OstrelDsp, AllocatesOnlyInPrepare)
{
    OstrelDsp dsp (nullptr);
    Channels channels (OstrelDsp::maxChannels, noise (1.0, 1000));
    // Made before the counting starts, so that the vector of pointers is not counted against the
    // chain.
    const auto block = pointersInto (channels);

    const auto runBlocks = [&]
    {
        // Relies on the parameters having consecutive numbers from power to highShelfGain.
        for (int index = power; index <= highShelfGain; ++index)
            dsp.setParameter (index, 0.8f);

        dsp.process (1000, block.data(), block.data());
        dsp.processBypassed (1000, block.data(), block.data());
        dsp.getMeterLevel (0);
    };

    // The count above zero also proves that the counter works, without which the zero below would
    // mean little. The blocks of 1000 samples are far longer than the 64 announced here, and must
    // still not allocate.
    EXPECT_GT (countAllocations ([&] { dsp.prepare (48000.0, 64, OstrelDsp::maxChannels, OstrelDsp::maxChannels); }),
               0);
    EXPECT_EQ (countAllocations (runBlocks), 0);
}

} // namespace
} // namespace QFN::test
