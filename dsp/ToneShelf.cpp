#include "dsp/ToneShelf.h"

#include "dsp/MathConstants.h"

#include <cmath>

namespace QFN
{

ToneShelf ToneShelf::at (double position)
{
    // The circuit's values, in ohms, farads and seconds. The last two stand as their products round,
    // one step below the even figures.
    constexpr auto track = 10000.0, endStop = 12500.0, series = 1700.0, feedback = 8500.0;
    constexpr auto capacitor = 2.2e-08;
    constexpr auto dampingTime = 2.0399999999999998e-05;
    constexpr auto capacitorByTime = 2.2439999999999997e-12; // capacitor * 1.02e-4

    const auto wiper = (track * position) * (1.0 - position) + endStop;
    const auto boost = position * (track * endStop) + series * wiper;
    const auto cut = (1.0 - position) * (track * endStop) + series * wiper;
    const auto omega = std::sqrt (feedback / (cut * capacitorByTime));

    return { omega / twoPi, 1.0 / ((wiper * capacitor + dampingTime) * omega), boost / cut };
}

} // namespace QFN
