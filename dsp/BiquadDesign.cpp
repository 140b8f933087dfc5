#include "dsp/BiquadDesign.h"

#include "dsp/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QFN
{
namespace
{

/** The highest frequency that is designed for, as a share of Nyquist, where the tangent has its pole. */
constexpr double nearlyNyquist = 0.995;

/** How far the matched designs stay from the values at which their equations degenerate. */
constexpr double margin = 1.0e-6;
constexpr double justBelowOne = 0.999999;
constexpr double justAboveOne = 1.000001;

constexpr double square (double x)
{
    return x * x;
}

double fourthRoot (double x)
{
    return std::sqrt (std::sqrt (x));
}

/** A polynomial in z^-1, constant term first. */
using Quadratic = std::array<double, 3>;

BiquadCoefficients normalise (const Quadratic& b, const Quadratic& a, double gain = 1.0)
{
    return { gain * b[0] / a[0], gain * b[1] / a[0], a[1] / a[0], gain * b[2] / a[0], a[2] / a[0] };
}

//==============================================================================
/** The bandwidth terms of a bilinear section's denominator and numerator. */
std::pair<double, double> bandwidthTerms (double sine, double q, double gain, double q2)
{
    if (q2 > 0.0 && gain < 1.0)
        std::swap (q, q2);

    return { sine / (2.0 * q), sine / (2.0 * (q2 > 0.0 ? q2 : q)) };
}

/** A bilinear second-order shelf. The high shelf is the low one mirrored about half of Nyquist,
    which turns z into -z: `side` is +1 for the low shelf and -1 for the high one.
*/
BiquadCoefficients bilinearShelf2 (double side, double cosine, double gain, double alpha, double numeratorAlpha)
{
    const auto a = std::sqrt (gain);
    const auto c = side * cosine;

    const auto zeroBase = (a + 1.0) - (a - 1.0) * c;
    const auto poleBase = (a + 1.0) + (a - 1.0) * c;
    const auto zeroWidth = 2.0 * std::sqrt (a) * numeratorAlpha;
    const auto poleWidth = 2.0 * std::sqrt (a) * alpha;

    return normalise (
        { a * (zeroBase + zeroWidth), side * 2.0 * a * ((a - 1.0) - (a + 1.0) * c), a * (zeroBase - zeroWidth) },
        { poleBase + poleWidth, side * -2.0 * ((a - 1.0) + (a + 1.0) * c), poleBase - poleWidth });
}

//==============================================================================
// In the matched designs omega, x and y are angular frequencies of the analog prototype.

/** Where the bilinear transform needs a frequency to be for it to end up at x. */
double warp (double x, double sampleRate)
{
    return std::tan (x / (2.0 * sampleRate));
}

double unwarp (double warped, double sampleRate)
{
    return 2.0 * sampleRate * std::atan (warped);
}

/** |1 + s/q + s^2| squared, at s = j ratio. */
double resonatorPower (double ratio, double q)
{
    return square (1.0 - square (ratio)) + square (ratio / q);
}

/** The bilinear transform of 1 + s/q + s^2, for a corner at the given warped frequency. */
Quadratic resonator (double warped, double q)
{
    return { square (warped) + warped / q + 1.0, 2.0 * (square (warped) - 1.0), square (warped) - warped / q + 1.0 };
}

/** Matches 1 / (1 + s/omega) at DC, at Nyquist, and at a level between the two. */
BiquadCoefficients matchedLowPass1 (double sampleRate, double frequency, double gain)
{
    const auto omega = twoPi * frequency;
    const auto atNyquist = std::min (2.0 / std::sqrt (square (sampleRate / frequency) + 4.0), justBelowOne);
    const auto level = std::max (std::sqrt (atNyquist), sqrtHalf);
    const auto loss = 1.0 - square (level);

    const auto warped = warp (omega * std::sqrt (loss) / level, sampleRate);
    const auto b = warped * std::sqrt ((square (level) - square (atNyquist)) * loss) / loss;

    return normalise ({ atNyquist + b, b - atNyquist, 0.0 }, { 1.0 + b, b - 1.0, 0.0 }, gain);
}

/** The analog low-pass 1 / (1 + s/(q omega) + (s/omega)^2), and where to put a digital one's poles. */
struct LowPass2Prototype
{
    double magnitudeAt (double x) const { return 1.0 / std::sqrt (resonatorPower (x / omega, q)); }

    /** The warped pole frequency that keeps the resonant peak in its place. */
    double poleFromPeak (double atNyquist) const
    {
        const auto x = std::min (omega * std::sqrt (1.0 - 1.0 / (2.0 * square (q))), nearlyNyquist * pi * sampleRate);
        const auto peak = std::max (magnitudeAt (x), justAboveOne * atNyquist);
        const auto warped = std::clamp (std::abs (warp (x, sampleRate)), margin, 1.0 / margin);

        return fourthRoot ((square (peak) - square (atNyquist)) / (square (peak) - 1.0)) * warped;
    }

    /** Without a peak: the one that keeps in its place the level halfway, in decibels, down to Nyquist. */
    double poleFromSlope (double atNyquist) const
    {
        const auto root = std::sqrt (4.0 / atNyquist + (1.0 - 4.0 * square (q)) / square (square (q)));
        const auto halfway = std::sqrt (((2.0 - 1.0 / square (q)) + root) * 0.5);

        return std::min (fourthRoot (1.0 - square (atNyquist)) * omega / (2.0 * sampleRate),
                         warp (omega * halfway, sampleRate));
    }

    double sampleRate, omega, q;
};

/** Matches the prototype at DC, at Nyquist, and at the frequencies of the poles and of the zeros. */
BiquadCoefficients matchedLowPass2 (double sampleRate, double frequency, double q, double gain)
{
    constexpr auto highestQWithoutPeak = 0.7071077811865476; // sqrtHalf + margin

    const LowPass2Prototype prototype { sampleRate, twoPi * frequency, q };

    // The prototype's magnitude at Nyquist.
    auto n =
        2.0
        / std::sqrt (square (sampleRate / (frequency * q)) + square (2.0 - square (sqrtHalf * sampleRate / frequency)));

    if (std::abs (n - 1.0) < margin)
        n = n < 1.0 ? justBelowOne : justAboveOne;

    const auto k = q > highestQWithoutPeak ? prototype.poleFromPeak (n) : prototype.poleFromSlope (n);
    const auto powerAtPole = square (prototype.magnitudeAt (unwarp (k, sampleRate)));
    const auto powerAtZero = square (prototype.magnitudeAt (unwarp (k / std::sqrt (n), sampleRate)));
    const auto fall = powerAtPole - powerAtZero;

    // The qualities of the poles and of the zeros.
    const auto p = std::sqrt (n * fall / ((powerAtZero + n) * square (n - 1.0)));
    const auto r = std::sqrt (square (n) * fall / (square (n - 1.0) * (n + powerAtPole) * powerAtZero));

    const auto zeroBase = r * (n + square (k));
    const auto poleBase = p * (square (k) + 1.0);

    return normalise ({ zeroBase + std::sqrt (n) * k, 2.0 * r * (square (k) - n), zeroBase - std::sqrt (n) * k },
                      { r * (poleBase + k), 2.0 * r * p * (square (k) - 1.0), r * (poleBase - k) }, gain * p);
}

/** Matches (s/omega)^2 / (1 + s/(q omega) + (s/omega)^2) at its corner and far down in its stop band. */
BiquadCoefficients matchedHighPass2 (double sampleRate, double frequency, double q, double gain)
{
    constexpr auto highestCorner = 0.85; // of Nyquist

    const auto omega = twoPi * frequency;
    const auto magnitudeAt = [&] (double x) { return 1.0 / std::sqrt (resonatorPower (omega / x, q)); };

    const auto corner = std::min (omega, pi * sampleRate * highestCorner);
    const auto stopBand = std::sqrt (corner);
    const auto u = warp (corner, sampleRate);
    const auto v = warp (stopBand, sampleRate);

    const auto fall = magnitudeAt (corner) / magnitudeAt (stopBand);
    const auto poleQ = v * std::sqrt (std::max (square (fall * v) - square (u), margin)) / (square (u) - square (v));

    return normalise ({ 1.0, -2.0, 1.0 }, resonator (u, poleQ), gain * magnitudeAt (corner) / poleQ);
}

/** The qualities of a shelf's poles and zeros that give it the magnitudes asked for at their two
    frequencies. Each depends on the other, so they come from a fixed-point iteration; a set number
    of passes keeps its time constant.
*/
std::pair<double, double> solveShelfQualities (double atNyquist, double atPole, double atZero, double q2)
{
    constexpr auto numPasses = 8;

    const auto n = atNyquist;
    auto w = std::sqrt (n / square (q2) + square (n - 1.0));

    for (int pass = 0; pass < numPasses; ++pass)
    {
        const auto z = std::sqrt (square (w) / (n * square (atPole)) + square (1.0 / n - 1.0));
        w = std::sqrt (n * square (atZero) * square (z) + square (n - 1.0));
    }

    const auto poleQ = atPole / w;
    const auto z = std::sqrt (1.0 / (n * square (poleQ)) + square (1.0 / n - 1.0));
    return { poleQ, 1.0 / (atZero * z) };
}

/** Matches (1 + sqrt (gain) s/(q2 omega) + gain (s/omega)^2) / (1 + s/(q omega) + (s/omega)^2) at DC
    and at Nyquist, and closely at the frequencies of the poles and of the zeros.
*/
BiquadCoefficients matchedHighShelf2 (double sampleRate, double frequency, double q, double gain, double q2)
{
    constexpr auto highestCorner = 0.7; // of Nyquist

    const auto omega = twoPi * frequency;
    const auto magnitudeAt = [&] (double x)
    {
        const auto zeroPower = square (1.0 - gain * square (x / omega)) + gain * square (x / (omega * q2));
        const auto polePower = square (1.0 - square (x / omega)) + square (x / (omega * q));
        return std::sqrt (zeroPower / polePower);
    };

    const auto atNyquist = magnitudeAt (pi * sampleRate);
    const auto pole = warp (std::min (omega, highestCorner * pi * sampleRate), sampleRate);
    const auto zero = pole / std::sqrt (atNyquist);

    const auto [poleQ, zeroQ] = solveShelfQualities (atNyquist, magnitudeAt (unwarp (pole, sampleRate)),
                                                     magnitudeAt (unwarp (zero, sampleRate)), q2);

    return normalise (resonator (zero, zeroQ), resonator (pole, poleQ), atNyquist);
}

BiquadCoefficients bilinear (BiquadType type, double sampleRate, double frequency, double q, double gain, double q2)
{
    const auto w0 = std::min (frequency, nearlyNyquist * sampleRate * 0.5) * twoPi / sampleRate;
    const auto c = std::cos (w0);
    const auto s = std::sin (w0);
    const auto [alpha, numeratorAlpha] = bandwidthTerms (s, q, gain, q2);

    // The first-order poles are the same but for rounding, which saved mixes make part of the sound.
    const auto c1 = 1.0 + c;
    const Quadratic passPole { 1.0 + s + c, s - 1.0 - c, 0.0 };
    const Quadratic shelfPole { s + c1, s - c1, 0.0 };
    const Quadratic poles { 1.0 + alpha, -2.0 * c, 1.0 - alpha };

    switch (type)
    {
        case BiquadType::lowPass1: return normalise ({ s, s, 0.0 }, passPole, gain);
        case BiquadType::highPass1: return normalise ({ c1, -c1, 0.0 }, passPole, gain);
        case BiquadType::lowShelf1: return normalise ({ gain * s + c1, gain * s - c1, 0.0 }, shelfPole);
        case BiquadType::highShelf1: return normalise ({ s + gain * c1, s - gain * c1, 0.0 }, shelfPole);
        case BiquadType::allPass1: return normalise ({ s - c1, s + c1, 0.0 }, shelfPole, gain);
        case BiquadType::lowPass2: return normalise ({ (1.0 - c) * 0.5, 1.0 - c, (1.0 - c) * 0.5 }, poles, gain);
        case BiquadType::highPass2: return normalise ({ c1 * 0.5, -c1, c1 * 0.5 }, poles, gain);
        case BiquadType::bandPass: return normalise ({ alpha, 0.0, -alpha }, poles, gain);
        case BiquadType::notch: return normalise ({ 1.0, -2.0 * c, 1.0 }, poles, gain);
        case BiquadType::allPass2: return normalise ({ 1.0 - alpha, -2.0 * c, 1.0 + alpha }, poles, gain);
        case BiquadType::lowShelf2: return bilinearShelf2 (1.0, c, gain, alpha, numeratorAlpha);
        case BiquadType::highShelf2: return bilinearShelf2 (-1.0, c, gain, alpha, numeratorAlpha);
    }

    return { gain, 0.0, 0.0, 0.0, 0.0 };
}

} // namespace

//==============================================================================
void designBiquad (BiquadCoefficients& coefficients, BiquadType type, double sampleRate, double frequency, double q,
                   double gain, double q2)
{
    if (type == BiquadType::lowPass1)
        coefficients = matchedLowPass1 (sampleRate, frequency, gain);
    else if (type == BiquadType::lowPass2)
        coefficients = matchedLowPass2 (sampleRate, frequency, q, gain);
    else if (type == BiquadType::highPass2)
        coefficients = matchedHighPass2 (sampleRate, frequency, q, gain);
    else if (type == BiquadType::highShelf2)
        coefficients = matchedHighShelf2 (sampleRate, frequency, q, gain, q2 > 0.0 ? q2 : q);
    else
        designBiquadBilinear (coefficients, type, sampleRate, frequency, q, gain, q2);
}

void designBiquadBilinear (BiquadCoefficients& coefficients, BiquadType type, double sampleRate, double frequency,
                           double q, double gain, double q2)
{
    coefficients = bilinear (type, sampleRate, frequency, q, gain, q2);
}

} // namespace QFN
