#pragma once

#include <array>

/*  Designs of first- and second-order filter sections.

    Rates and frequencies are in hertz, and gains are ratios of amplitudes, not decibels. The designs
    keep no state, allocate nothing and take a bounded time, so they may run on the audio thread. They
    check nothing: the sample rate must be positive, and so must the gain of a second-order shelf.
*/

namespace QFN
{

/** b0, b1, a1, b2, a2, in that order, of H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
    A first-order section is the first three, with b2 = a2 = 0.
*/
using BiquadCoefficients = std::array<double, 5>;

/** The digit in a name is the order. Any other code stands for a plain gain. */
enum class BiquadType : int
{
    lowPass1 = 1,
    highPass1,
    lowShelf1,
    highShelf1,
    allPass1,
    lowPass2,
    highPass2,
    bandPass,
    notch,
    allPass2,
    lowShelf2,
    highShelf2
};

/** Designs a section, as close to its analog prototype as the type allows.

    lowPass1, lowPass2, highPass2 and highShelf2 are matched: they meet the prototype's magnitude at
    chosen frequencies, and so escape the bilinear transform's cramping below Nyquist. The matched
    highPass2 is stable only above 1 / 2 pi Hz. The other types are those of designBiquadBilinear().

    @param q     the quality of the section; for a shelf, of its denominator
    @param gain  the gain of the shelf, or else of the whole section
    @param q2    the quality of a second-order shelf's numerator; 0 or less to use q
*/
void designBiquad (BiquadCoefficients& coefficients, BiquadType type, double sampleRate, double frequency, double q,
                   double gain, double q2);

/** Designs a section by the bilinear transform, with the frequency limited to 0.995 of Nyquist.
    A shelf that cuts swaps q and q2, which makes it the exact inverse of the matching boost.
*/
void designBiquadBilinear (BiquadCoefficients& coefficients, BiquadType type, double sampleRate, double frequency,
                           double q, double gain, double q2);

} // namespace QFN
