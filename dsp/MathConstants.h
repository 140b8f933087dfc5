/*
 * Holds the double-precision constants that the filter designs and the chain share.
 */
#pragma once

namespace QFN
{

inline constexpr double pi = 3.141592653589793;
inline constexpr double twoPi = 2.0 * pi;
inline constexpr double sqrtHalf = 0.7071067811865476;

} // namespace QFN
