/*
 * Checks the conversion of Chebyshev weights into power series coefficients, first against exact
 * numbers and then against the cosines they stand for, and the search for the range around zero in
 * which a polynomial is monotonic.
 */
#include "dsp/WaveshaperDesign.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace QFN::test
{
namespace
{

using Polynomial = std::vector<double>;

TEST (WaveshaperDesign, WritesExactlyTheScaledPowerSeries)
{
    const Polynomial weights { 0.0, 1.0, 0.5, 0.25 };

    // For order 3, x + 0.5 (2x^2 - 1) + 0.25 (4x^3 - 3x) = -0.5 + 0.25x + x^2 + x^3, and the scale
    // of 2 multiplies the coefficient of x^k by 2^k. The nines show what must stay unwritten:
    // whatever lies above the order, and everything for order 0.
    const std::pair<int, Polynomial> cases[] { { 3, { -0.5, 0.5, 4.0, 8.0, 9.0 } },
                                               { 1, { 0.0, 2.0, 9.0, 9.0, 9.0 } },
                                               { 0, { 9.0, 9.0, 9.0, 9.0, 9.0 } } };

    for (const auto& [order, expected] : cases)
    {
        Polynomial coefficients (5, 9.0);
        chebyshevToPowerSeries (order, weights.data(), coefficients.data(), 2.0);
        EXPECT_EQ (coefficients, expected) << "order " << order;
    }
}

TEST (WaveshaperDesign, TurnsACosineIntoTheWeightedHarmonics)
{
    const Polynomial weights { 0.3, 1.0, -0.2, 0.7, 0.1, -0.4, 0.6, 0.5, -0.8, 0.9, 0.2, -0.3, 0.4 };
    constexpr auto scale = 1.5, angle = 0.77;

    Polynomial coefficients (weights.size());
    chebyshevToPowerSeries ((int) weights.size() - 1, weights.data(), coefficients.data(), scale);

    auto shaped = 0.0, harmonics = 0.0;

    for (int k = 0; k < (int) weights.size(); ++k)
    {
        // Dividing by the scale undoes the scaling of the coefficients, and the k-th Chebyshev
        // polynomial of cos (a) is cos (k a).
        shaped += coefficients[k] * std::pow (std::cos (angle) / scale, k);
        harmonics += weights[k] * std::cos (k * angle);
    }

    EXPECT_NEAR (shaped, harmonics, 1.0e-12);
}

TEST (WaveshaperDesign, FindsTheNearestTurningPointsOrNone)
{
    // The polynomial is the integral of the derivative named beside it. A turning point is needed
    // on both sides of zero: with roots at 1 and 2 alone, both limits become 0.
    const struct
    {
        const char* derivative;
        Polynomial polynomial;
        double low, high;
    } cases[] { { "1 - x^2", { 0.0, 1.0, 0.0, -1.0 / 3.0 }, -1.0, 1.0 },
                { "(x + 3) (x + 1) (x - 2) (x - 4)", { 0.0, 24.0, 7.0, -13.0 / 3.0, -0.5, 0.2 }, -1.0, 2.0 },
                { "(x + 2) (x - 3) (x^2 - 2x + 2)", { 0.0, -12.0, 5.0, -2.0 / 3.0, -0.75, 0.2 }, -2.0, 3.0 },
                { "1 + x^2", { 0.0, 1.0, 0.0, 1.0 / 3.0 }, 0.0, 0.0 },
                { "(x - 1) (x - 2)", { 0.0, 2.0, -1.5, 1.0 / 3.0 }, 0.0, 0.0 },
                { "1", { 0.0, 1.0 }, 0.0, 0.0 } };

    for (const auto& c : cases)
    {
        auto low = -9.0, high = 9.0;
        findMonotonicRange ((int) c.polynomial.size() - 1, c.polynomial.data(), low, high);

        EXPECT_NEAR (low, c.low, 1.0e-12) << c.derivative;
        EXPECT_NEAR (high, c.high, 1.0e-12) << c.derivative;
    }
}

} // namespace
} // namespace QFN::test
