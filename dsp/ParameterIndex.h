#pragma once

/** How the signal chain, the programs and the editor address a parameter.
    Hosts list the parameters in another order: the one in which the processor creates them.
*/
namespace QFN::ParameterIndex
{

enum : int
{
    power,
    highPass,
    phase,
    gain,
    trimGain,
    highShelfGain
};

} // namespace QFN::ParameterIndex
