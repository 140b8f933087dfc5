#pragma once

#include "dsp/RingBufferBank.h"

#include <array>

/*  Oversampling by a factor of 1, 2 or 4, with linear-phase polyphase filters.

    Both directions use one prototype, a windowed sinc that spans 32 samples of the base rate, so each
    delays the signal by 16 of them whatever the factor.

    The filters take a slice of consecutive samples at a time. Every output is a long sum whose order
    is part of the sound, and so cannot be split up; but the sums of neighbouring outputs do not depend
    on each other, and run side by side.
*/

namespace QFN
{

inline constexpr int maxOversampling = 4;
inline constexpr int prototypeSpan = 32;
inline constexpr int numInterpolatorTaps = prototypeSpan + 1;

constexpr int numDecimatorTaps (int factor)
{
    return prototypeSpan * factor + 1;
}

/** One row of taps for each phase. */
using InterpolatorTable = std::array<std::array<double, numInterpolatorTaps>, maxOversampling>;
using DecimatorTable = std::array<double, numDecimatorTaps (maxOversampling)>;

/** Long enough for the sums to run side by side, and short enough to stay in the first-level cache. */
inline constexpr int maxSliceLength = 64;

/** Up to maxSliceLength consecutive samples at the base rate. */
using Slice = std::array<double, maxSliceLength>;

/** The same stretch of time, oversampled: [phase][n] is the value at time n + phase / factor. */
using OversampledSlice = std::array<Slice, maxOversampling>;

/** The factor that brings the common sample rates to 176.4 or 192 kHz. */
int chooseOversampling (double sampleRate);

void designInterpolator (InterpolatorTable& taps, int factor);
void designDecimator (DecimatorTable& taps, int factor);

/** Raises the rate of one channel, whose past input is in a bank of length numInterpolatorTaps. */
void interpolate (const InterpolatorTable& taps, int factor, RingBufferBank& bank, int channel, const Slice& input,
                  OversampledSlice& output, int length);

/** Lowers the rate of one channel, whose past input is in a bank of length numDecimatorTaps (factor). */
void decimate (const DecimatorTable& taps, int factor, RingBufferBank& bank, int channel, const OversampledSlice& input,
               Slice& output, int length);

} // namespace QFN
