/*
 * Checks the two biquad designers against worked coefficients and against the analogue filters
 * they imitate. The design helper produces a section, and responseAt evaluates it on the unit
 * circle, so most tests compare behaviour at chosen frequencies and not the coefficients
 * themselves. The bilinear designer is held to its prototype at three frequencies where the match
 * is exact. The matched one is held to the prototype's level at Nyquist, where a bilinear low pass
 * would have fallen to zero.
 */
#include "dsp/BiquadDesign.h"

#include "dsp/MathConstants.h"

#include <gtest/gtest.h>

#include <complex>

namespace QFN::test
{
namespace
{

using Type = BiquadType;
using Designer = decltype (&designBiquad);

constexpr double sampleRate = 48000.0, nyquist = sampleRate / 2.0;

BiquadCoefficients design (Designer designer, Type type, double frequency, double q, double gain, double q2 = 0.0)
{
    // Starts from values that no case expects, so a coefficient that the designer leaves unwritten
    // makes a test fail.
    BiquadCoefficients coefficients { 9.0, 9.0, 9.0, 9.0, 9.0 };
    designer (coefficients, type, sampleRate, frequency, q, gain, q2);
    return coefficients;
}

std::complex<double> responseAt (const BiquadCoefficients& coefficients, double frequency)
{
    // The order is b0, b1, a1, b2, a2, with each a beside the b of the same delay, and the
    // expected rows below follow it.
    const auto [b0, b1, a1, b2, a2] = coefficients;
    // This is the delay operator, z to the power of minus one, hence the negative angle. It is 1
    // at DC and -1 at Nyquist.
    const auto z = std::polar (1.0, -twoPi * frequency / sampleRate);
    return (b0 + b1 * z + b2 * z * z) / (1.0 + a1 * z + a2 * z * z);
}

// The rows can be checked by hand at DC. In the first, the b values add up to 0.0156645, and so
// does 1 - 1.815341083 + 0.8310055893, which gives the gain of 1 that was asked for.
TEST (BiquadDesign, GivesTheWorkedValues)
{
    // Some rows pin down edge cases. Type codes 0 and 13 give a plain gain, a shelf with a gain of
    // 1 gets equal b and a values and so changes nothing, and a bilinear corner of 30 kHz is held
    // at 0.995 of Nyquist, which is 23880 Hz. The matched low pass takes a corner of 39.5 kHz,
    // above Nyquist, as it is.
    constexpr Designer bilinear = designBiquadBilinear, matched = designBiquad;

    // clang-format off
    const std::pair<BiquadCoefficients, BiquadCoefficients> cases[] {
        { design (bilinear, Type::lowPass2, 1000, sqrtHalf, 1),        { 0.003916126661, 0.007832253321, -1.815341083, 0.003916126661, 0.8310055893 } },
        { design (bilinear, Type::highPass1, 80, 1, 1),                { 0.9947912377, -0.9947912377, -0.9895824753, 0, 0 } },
        { design (bilinear, Type::highShelf2, 1000, sqrtHalf, 2),      { 1.936713646, -3.572362374, -1.780738786, 1.657418332, 0.8025083898 } },
        { design (bilinear, Type::lowShelf2, 1000, sqrtHalf, 0.5, 1),  { 0.997197753, -1.839379683, -1.833775189, 0.8533909182, 0.8561931653 } },
        { design (matched, Type::lowPass1, 39500, 1, 1),               { 0.9456357481, 0.3064926819, 0.25212843, 0, 0 } },
        { design (matched, Type::lowPass2, 10000, 2, 1),               { 0.7793626206, 0.3446818691, -0.4238506083, -0.04146196667, 0.5064331314 } },
        { design (matched, Type::lowPass2, 1000, 0.5, 1),              { 0.01116524081, 0.004492635171, -1.753876015, -0.0005671589343, 0.7689667325 } },
        { design (matched, Type::highPass2, 1000, sqrtHalf, 1),        { 0.9139755967, -1.827951193, -1.814902, 0.9139755967, 0.830562718 } },
        { design (matched, Type::highShelf2, 1000, 0.5, 2, sqrtHalf),  { 1.877931265, -3.510063779, -1.754300279, 1.647270301, 0.7694380671 } },
        { design (matched, Type::highShelf2, 1044.1835140564244, 0.4349899288414989, 1), { 1, -1.713045839, -1.713045839, 0.7291731956, 0.7291731956 } },
        { design (matched, Type::lowShelf1, 1000, 1, 2),               { 1.061511769, -0.8154646945, -0.876976463, 0, 0 } },
        { design (matched, Type { 0 }, 1000, 1, 3),                    { 3, 0, 0, 0, 0 } },
        { design (bilinear, Type { 13 }, 1000, 1, 3),                  { 3, 0, 0, 0, 0 } },
        { design (bilinear, Type::notch, 30000, 1, 1),                 design (bilinear, Type::notch, 0.995 * nyquist, 1, 1) }
    };
    // clang-format on

    for (size_t row = 0; row < std::size (cases); ++row)
        for (size_t i = 0; i < 5; ++i)
            EXPECT_NEAR (cases[row].first[i], cases[row].second[i], 1.0e-9) << "row " << row << ", coefficient " << i;
}

TEST (BiquadDesign, EveryBilinearTypeMeetsItsPrototypeAtDcTheCornerAndNyquist)
{
    constexpr auto corner = 3000.0, q = 2.0, g = 4.0;
    constexpr std::complex<double> j { 0.0, 1.0 };

    // The expected values are the analogue transfer function at s = 0, s = j and s = infinity,
    // which the bilinear transform maps to DC, the corner and Nyquist. Code 6, for instance, is g
    // / (1 + s / q + s * s): at s = j this leaves g * q / j, or -8j. For codes 11 and 12 the
    // magnitude at the corner is 2, the square root of the gain.
    const struct
    {
        int code;
        std::complex<double> atDc, atCorner, atNyquist;
    } cases[] { { 1, g, g / (1.0 + j), 0.0 },
                { 2, 0.0, g * j / (1.0 + j), g },
                { 3, g, (g + j) / (1.0 + j), 1.0 },
                { 4, 1.0, (1.0 + g * j) / (1.0 + j), g },
                { 5, g, -g * j, -g },
                { 6, g, -g * q * j, 0.0 },
                { 7, 0.0, g * q * j, g },
                { 8, 0.0, g, 0.0 },
                { 9, g, 0.0, g },
                { 10, g, -g, g },
                { 11, g, 2.0 * (1.0 + sqrtHalf * j) / (-1.0 + sqrtHalf * j), 1.0 },
                { 12, 1.0, 2.0 * (-1.0 + sqrtHalf * j) / (1.0 + sqrtHalf * j), g } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.code);
        const auto section = design (designBiquadBilinear, Type { c.code }, corner, q, g);

        // The difference is taken between complex numbers, so an error in phase fails as well as
        // one in level.
        EXPECT_LT (std::abs (responseAt (section, 0.0) - c.atDc), 1.0e-9);
        EXPECT_LT (std::abs (responseAt (section, corner) - c.atCorner), 1.0e-9);
        EXPECT_LT (std::abs (responseAt (section, nyquist) - c.atNyquist), 1.0e-9);
    }
}

TEST (BiquadDesign, ABilinearShelfCutUndoesItsBoost)
{
    for (const auto type : { Type::lowShelf2, Type::highShelf2 })
    {
        // Gains of 5 and 0.2 are reciprocal while both q values stay the same, so the two
        // magnitudes should multiply to 1 at any frequency.
        const auto boost = design (designBiquadBilinear, type, 2000.0, 0.6, 5.0, 1.7);
        const auto cut = design (designBiquadBilinear, type, 2000.0, 0.6, 0.2, 1.7);

        for (const auto frequency : { 100.0, 1200.0, 2000.0, 3500.0, 15000.0 })
            EXPECT_NEAR (std::abs (responseAt (boost, frequency) * responseAt (cut, frequency)), 1.0, 1.0e-12);
    }
}

TEST (BiquadDesign, MatchedLowPassesKeepThePrototypesLevelAtNyquist)
{
    for (const auto corner : { 5000.0, 15000.0, 30000.0 })
    {
        // The analogue frequency is Nyquist relative to the corner. A corner of 5 kHz gives s =
        // 4.8j and a first-order level of 2 / 4.9, about 0.41, while 30 kHz gives 0.8j and tests a
        // corner above Nyquist.
        const std::complex<double> s { 0.0, nyquist / corner };

        EXPECT_NEAR (std::abs (responseAt (design (designBiquad, Type::lowPass1, corner, 1.0, 2.0), nyquist)),
                     2.0 / std::abs (1.0 + s), 1.0e-9);

        for (const auto q : { 0.4, sqrtHalf, 3.0 })
            EXPECT_NEAR (std::abs (responseAt (design (designBiquad, Type::lowPass2, corner, q, 2.0), nyquist)),
                         2.0 / std::abs (1.0 + s / q + s * s), 1.0e-9)
                << corner << " Hz, q " << q;
    }
}

} // namespace
} // namespace QFN::test
