#pragma once

/*  Design of a polynomial waveshaper from the harmonics that it should produce.

    A polynomial of some order is an array of order + 1 coefficients, constant term first.
*/

namespace QFN
{

/** Writes the power series of the sum of weights[k] T_k (scale x), T_k being the Chebyshev polynomials.

    As T_k (cos t) = cos (k t), that polynomial turns a sine of amplitude 1 / scale into harmonics
    whose amplitudes are exactly the weights. With an order below 1 nothing is written.
*/
void chebyshevToPowerSeries (int order, const double* weights, double* coefficients, double scale);

/** Finds a polynomial's nearest turning points below and above zero, between which it is monotonic.

    Both are set to 0 unless there is one on each side. The order must be at least 1 and the leading
    coefficient not 0. This allocates.
*/
void findMonotonicRange (int order, const double* coefficients, double& low, double& high);

} // namespace QFN
