/*
 * Builds repeatable test signals and reduces signals to numbers that a test can compare. The
 * peak's value is looked up through its position, so peakOf() needs at least one sample.
 * Comparisons screen both signals with isFinite() before subtracting.
 */
#include "tests/support/Signals.h"

#include "dsp/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace QFN::test
{

Signal sine (double frequency, double amplitude, double sampleRate, int length)
{
    Signal signal (length);

    for (int n = 0; n < length; ++n)
        signal[n] = amplitude * std::sin (twoPi * frequency * n / sampleRate);

    return signal;
}

Signal noise (double amplitude, int length, unsigned seed)
{
    // The standard fixes the generator's output, but not that of its distributions.
    std::mt19937 generator (seed);
    Signal signal (length);

    // Scales the 32-bit output to between 0 and just under 2, then shifts it: 0 gives -amplitude,
    // 2^31 gives 0.
    for (auto& sample : signal)
        sample = amplitude * (std::ldexp ((double) generator(), -31) - 1.0);

    return signal;
}

Signal impulse (double amplitude, int position, int length)
{
    Signal signal (length);
    signal[position] = amplitude;
    return signal;
}

Signal delayed (Signal signal, int numSamples)
{
    signal.insert (signal.begin(), numSamples, 0.0);
    signal.resize (signal.size() - numSamples);
    return signal;
}

std::complex<double> componentAt (const Signal& signal, double frequency, double sampleRate)
{
    const auto end = (int) signal.size(), length = (int) sampleRate;
    std::complex<double> sum;

    // Counting n from the signal's start keeps the phase relative to sample 0: sine() at amplitude
    // 0.5 gives about -0.5i. With less than a second of signal, at() throws.
    for (int n = end - length; n < end; ++n)
        sum += signal.at (n) * std::polar (2.0 / length, -twoPi * frequency * n / sampleRate);

    return sum;
}

double peakOf (const Signal& signal)
{
    return std::abs (signal[positionOfPeak (signal)]);
}

int positionOfPeak (const Signal& signal)
{
    const auto isQuieter = [] (double a, double b) { return std::abs (a) < std::abs (b); };
    return (int) (std::max_element (signal.begin(), signal.end(), isQuieter) - signal.begin());
}

double largestDifference (const Signal& a, const Signal& b)
{
    // NaN must be caught here, for it compares false with everything and std::max below would drop
    // it unnoticed.
    if (a.size() != b.size() || ! isFinite (a) || ! isFinite (b))
        return std::numeric_limits<double>::infinity();

    auto largest = 0.0;

    for (size_t n = 0; n < a.size(); ++n)
        largest = std::max (largest, std::abs (a[n] - b[n]));

    return largest;
}

bool isFinite (const Signal& signal)
{
    return std::all_of (signal.begin(), signal.end(), [] (double sample) { return std::isfinite (sample); });
}

double toDecibels (double gain)
{
    // A gain of 0.5 gives about -6.02, and 0 gives minus infinity.
    return 20.0 * std::log10 (gain);
}

} // namespace QFN::test
