#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace QFN
{

inline constexpr int maxParameters = 64;

/** A named set of normalised parameter values, by parameter index. */
struct Program
{
    int id = 0;
    juce::String name;
    std::array<float, maxParameters> values {};
    int numValues = 0;
};

} // namespace QFN
