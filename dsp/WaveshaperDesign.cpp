#include "dsp/WaveshaperDesign.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QFN
{
namespace
{

/** Adds weight T_k (x) to a polynomial, for k of at least 1.

    T_k leads with 2^(k-1) x^k and has every second power below that. Chebyshev's differential
    equation gives each of its coefficients from the one above, as a whole number and so exactly.
*/
void addChebyshevPolynomial (int k, double weight, double* coefficients)
{
    auto term = std::ldexp (1.0, k - 1);

    for (int power = k; power >= 0; power -= 2)
    {
        coefficients[power] += weight * term;

        if (const auto next = power - 2; next >= 0)
            term = -term * (power * (power - 1)) / (k * k - next * next);
    }
}

/** The roots of a polynomial, as the eigenvalues of its companion matrix. */
Eigen::VectorXcd findRoots (const Eigen::VectorXd& polynomial)
{
    const auto order = polynomial.size() - 1;

    Eigen::MatrixXd companion = Eigen::MatrixXd::Zero (order, order);
    companion.diagonal (-1).setOnes();
    companion.col (order - 1) = polynomial.head (order) * (-1.0 / polynomial[order]);

    constexpr auto computeEigenvectors = false;
    return Eigen::EigenSolver<Eigen::MatrixXd> (companion, computeEigenvectors).eigenvalues();
}

} // namespace

void chebyshevToPowerSeries (int order, const double* weights, double* coefficients, double scale)
{
    if (order < 1)
        return;

    std::fill_n (coefficients, order + 1, 0.0);
    coefficients[0] = weights[0];

    for (int k = 1; k <= order; ++k)
        addChebyshevPolynomial (k, weights[k], coefficients);

    auto scalePower = 1.0;

    for (int power = 1; power <= order; ++power)
    {
        scalePower *= scale;
        coefficients[power] *= scalePower;
    }
}

void findMonotonicRange (int order, const double* coefficients, double& low, double& high)
{
    low = high = 0.0;

    // It takes a cubic to turn twice.
    if (order < 3)
        return;

    Eigen::VectorXd derivative (order);

    for (int power = 0; power < order; ++power)
        derivative[power] = (power + 1) * coefficients[power + 1];

    auto below = -std::numeric_limits<double>::infinity();
    auto above = std::numeric_limits<double>::infinity();

    for (const auto& root : findRoots (derivative))
    {
        if (root.imag() == 0.0 && root.real() < 0.0)
            below = std::max (below, root.real());

        if (root.imag() == 0.0 && root.real() > 0.0)
            above = std::min (above, root.real());
    }

    if (std::isfinite (below) && std::isfinite (above))
    {
        low = below;
        high = above;
    }
}

} // namespace QFN
