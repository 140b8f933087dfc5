#include "dsp/Oversampling.h"

#include "dsp/MathConstants.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QFN
{
namespace
{

/** The Chebyshev polynomial T_order (x), for x of at least -1. */
double chebyshev (int order, double x)
{
    return std::abs (x) <= 1.0 ? std::cos (std::acos (x) * order)
                               : std::cosh (std::log (x + std::sqrt (x * x - 1.0)) * order);
}

/** Point n of a Dolph-Chebyshev window of odd size, 1 at its centre, with its side lobes 72 dB down.
    It is the inverse transform of its spectrum, which is a Chebyshev polynomial.
*/
double dolphChebyshevWindow (int n, int size)
{
    constexpr auto acoshOfAttenuation = 8.982453499564576; // acosh (10^(72/20))
    constexpr auto twiceSideLobe = 0.0005023772863019159;  // 2 / 10^(72/20)

    if (n < 0 || n >= size)
        return 0.0;

    const auto order = size - 1;
    const auto centre = order / 2;
    const auto mainLobe = std::cosh ((1.0 / order) * acoshOfAttenuation);
    const auto angle = (n - centre) * twoPi;
    auto sumHere = 0.0, sumAtCentre = 0.0;

    for (int k = 1; k <= centre; ++k)
    {
        const auto spectrum = chebyshev (order, std::cos (k * pi / size) * mainLobe);
        sumHere += spectrum * std::cos (k * angle / size);
        sumAtCentre += spectrum;
    }

    return (1.0 + twiceSideLobe * sumHere) / (1.0 + twiceSideLobe * sumAtCentre);
}

/** Tap n of the prototype low-pass, scaled to the given gain in its pass band. */
double prototypeTap (int n, int factor, int gain)
{
    // In radians per oversampled sample. With nothing to remove, the filter becomes a plain delay.
    constexpr auto passBand = 2.9845130209103035; // 0.95 pi
    const auto cutoff = factor > 1 ? passBand / factor : pi;

    const auto centre = prototypeSpan / 2 * factor;
    const auto x = (n - centre) * cutoff;
    const auto sinc = std::abs (x) <= std::numeric_limits<double>::epsilon() ? 1.0 : std::sin (x) / x;

    return sinc * (gain * cutoff / pi) * dolphChebyshevWindow (n, numDecimatorTaps (factor));
}

//==============================================================================
/** Works out the outputs from `first` on in groups of `width`, and returns the first one left over. */
template <int width, typename InputOfTap>
int convolveGroups (const double* taps, int numTaps, InputOfTap inputOfTap, Slice& output, int first, int length)
{
    using Group = Eigen::Array<double, width, 1>;

    for (; first + width <= length; first += width)
    {
        Group sums = Group::Zero();

        for (int tap = 0; tap < numTaps; ++tap)
            sums += taps[tap] * Group::Map (inputOfTap (tap) + first);

        Group::Map (&output[first]) = sums;
    }

    return first;
}

/** output[n] is the sum of taps[k] inputOfTap (k)[n], added up from k = 0. */
template <typename InputOfTap>
void convolve (const double* taps, int numTaps, InputOfTap inputOfTap, Slice& output, int length)
{
    // Sixteen sums fill half of the SSE2 registers, and are enough to hide the adder's latency.
    auto done = convolveGroups<16> (taps, numTaps, inputOfTap, output, 0, length);
    done = convolveGroups<4> (taps, numTaps, inputOfTap, output, done, length);
    convolveGroups<1> (taps, numTaps, inputOfTap, output, done, length);
}

template <int factor>
void decimateBy (const DecimatorTable& taps, RingBufferBank& bank, int channel, const OversampledSlice& input,
                 Slice& output, int length)
{
    // Static, or Microsoft's compiler would want the lambdas to capture them.
    static constexpr auto numTaps = numDecimatorTaps (factor);
    static constexpr auto numPastSamples = prototypeSpan + 1;

    // The bank's values and the new ones, sorted by phase so that the inputs which one tap meets in
    // consecutive outputs are neighbours. Times are oversampled, and 0 is the start of the slice.
    std::array<std::array<double, numPastSamples + maxSliceLength>, factor> phases;

    const auto at = [&phases] (int time)
    {
        const auto index = (unsigned) (time + numPastSamples * factor);
        return &phases[index % factor][index / factor];
    };

    const auto* past = bank.getHistory (channel) + numTaps;

    for (int time = -numTaps; time < 0; ++time)
        *at (time) = past[time];

    for (int phase = 0; phase < factor; ++phase)
        std::copy_n (input[phase].begin(), length, at (phase));

    // An output is formed before its own inputs enter the bank, so that tap 0 finds the oldest value
    // where the newest is about to go. The tap is tiny, and saved mixes were made with it.
    const auto inputOfTap = [&at] (int tap) { return at (tap == 0 ? -numTaps : -tap); };
    convolve (taps.data(), numTaps, inputOfTap, output, length);

    for (int time = std::max (0, length * factor - numTaps); time < length * factor; ++time)
        bank.push (channel, *at (time));
}

} // namespace

//==============================================================================
int chooseOversampling (double sampleRate)
{
    return sampleRate < 50000.0 ? 4 : sampleRate < 100000.0 ? 2 : 1;
}

void designInterpolator (InterpolatorTable& taps, int factor)
{
    // The gain makes up for the zeros that are stuffed between the input samples.
    for (int phase = 0; phase < factor; ++phase)
        for (int tap = 0; tap < numInterpolatorTaps; ++tap)
            taps[phase][tap] = prototypeTap (tap * factor + phase, factor, factor);
}

void designDecimator (DecimatorTable& taps, int factor)
{
    for (int tap = 0; tap < numDecimatorTaps (factor); ++tap)
        taps[tap] = prototypeTap (tap, factor, 1);
}

void interpolate (const InterpolatorTable& taps, int factor, RingBufferBank& bank, int channel, const Slice& input,
                  OversampledSlice& output, int length)
{
    std::array<double, numInterpolatorTaps + maxSliceLength> timeline;
    auto* const start = std::copy_n (bank.getHistory (channel), numInterpolatorTaps, timeline.data());
    std::copy_n (input.begin(), length, start);

    const auto inputOfTap = [start] (int tap) { return start - tap; };

    for (int phase = 0; phase < factor; ++phase)
        convolve (taps[phase].data(), numInterpolatorTaps, inputOfTap, output[phase], length);

    for (int n = std::max (0, length - numInterpolatorTaps); n < length; ++n)
        bank.push (channel, input[n]);
}

void decimate (const DecimatorTable& taps, int factor, RingBufferBank& bank, int channel, const OversampledSlice& input,
               Slice& output, int length)
{
    if (factor == 4)
        decimateBy<4> (taps, bank, channel, input, output, length);
    else if (factor == 2)
        decimateBy<2> (taps, bank, channel, input, output, length);
    else
        decimateBy<1> (taps, bank, channel, input, output, length);
}

} // namespace QFN
