/*
 * Checks the factor chosen for a sample rate and the DC gain of the taps designed for a factor of
 * four.
 */
#include "dsp/Oversampling.h"

#include <gtest/gtest.h>

#include <numeric>

namespace QFN::test
{
namespace
{

TEST (Oversampling, HalvesTheFactorAt50And100Kilohertz)
{
    for (const auto& [sampleRate, factor] :
         { std::pair { 49999.0, 4 }, { 50000.0, 2 }, { 99999.0, 2 }, { 100000.0, 1 } })
        EXPECT_EQ (chooseOversampling (sampleRate), factor) << sampleRate;
}

TEST (Oversampling, EveryPhasePassesDcAtTheWorkedGain)
{
    const auto sumOf = [] (const auto& taps) { return std::accumulate (taps.begin(), taps.end(), 0.0); };

    InterpolatorTable up {};
    designInterpolator (up, 4);
    const std::array gains { 0.999865, 1.000060, 1.000065, 1.000060 };

    // Summing a phase's taps gives its gain for a constant input.
    for (size_t phase = 0; phase < gains.size(); ++phase)
        EXPECT_NEAR (sumOf (up[phase]), gains[phase], 1.0e-6) << "phase " << phase;

    DecimatorTable down {};
    designDecimator (down, 4);
    // The decimator's sum is the mean of the four gains above: 4.00005 / 4 = 1.0000125.
    EXPECT_NEAR (sumOf (down), 1.0000125, 1.0e-7);
}

} // namespace
} // namespace QFN::test
