#pragma once

#include "Geometry.h"

/** Where things are in the window. The editor places its controls at the same bounds. */
namespace artwork::layout
{

/** The pictures are stored at the largest size the window can take. */
constexpr double pixelDensity = 2.0;

constexpr Box panel { 0, 0, 800, 169 };

constexpr Box gainKnob { 128, 11, 148, 148 };
constexpr Box trimKnob { 362, 26, 78, 78 };
constexpr Box highShelfKnob { 525, 11, 148, 148 };

constexpr Box highPassSwitch { 326, 114, 50, 54 };
constexpr Box phaseSwitch { 375, 114, 50, 54 };
constexpr Box powerSwitch { 424, 114, 50, 54 };

constexpr Box signalLed { 59, 107, 22, 22 };
constexpr Box aboutHotSpot { 680, 37, 100, 100 };

constexpr Box banner { 2, 171, 171, 27 };
constexpr Box settingsButton { 754, 170, 23, 27 };

constexpr double largeKnobRadius = 41.0;
constexpr double smallKnobRadius = 23.5;

/** The names along the foot of the panel share one line. */
constexpr double labelBaseline = 159.0;

/** JUCE's default rotary sweep, so that a pointer dragged in a circle points at the mouse. */
constexpr double pointerAngle (double proportion)
{
    return interpolate (1.2 * pi, 2.8 * pi, proportion);
}

} // namespace artwork::layout
