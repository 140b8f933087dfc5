#pragma once

#include <complex>
#include <vector>

/*  Test signals, and measurements of what comes back. Frequencies are in hertz. */

namespace QFN::test
{

using Signal = std::vector<double>;
using Channels = std::vector<Signal>;

Signal sine (double frequency, double amplitude, double sampleRate, int length);

/** White noise between -amplitude and amplitude; the same on every platform. */
Signal noise (double amplitude, int length, unsigned seed = 1);

Signal impulse (double amplitude, int position, int length);

/** The signal, later by some samples and cut to its old length. */
Signal delayed (Signal signal, int numSamples);

/** Amplitude and phase of one frequency over the last second, which must hold whole cycles of it. */
std::complex<double> componentAt (const Signal& signal, double frequency, double sampleRate);

double peakOf (const Signal& signal);
int positionOfPeak (const Signal& signal);

/** Infinite if the lengths differ or a sample is not finite. */
double largestDifference (const Signal& a, const Signal& b);

bool isFinite (const Signal& signal);
double toDecibels (double gain);

/** Where each channel is at the given sample. */
template <typename Sample>
std::vector<Sample*> pointersInto (std::vector<std::vector<Sample>>& channels, int start = 0)
{
    std::vector<Sample*> pointers;
    pointers.reserve (channels.size());

    for (auto& channel : channels)
        pointers.push_back (channel.data() + start);

    return pointers;
}

} // namespace QFN::test
