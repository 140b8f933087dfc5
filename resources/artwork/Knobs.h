#pragma once

#include "Canvas.h"

namespace artwork
{

// A knob comes in two layers. Its shadow, skirt and cap look the same at every angle, so they are
// stored once, in the panel's picture; repeated in every frame they would treble the filmstrips' size.

/** The parts of a knob that look the same however it is turned. */
void drawKnobBody (Canvas& canvas, Point centre, double radius, const Finish& cap);

/** The filmstrip of the fluted grip and the pointer, from the knob's minimum to its maximum. */
Canvas drawKnobFilmstrip (Box bounds, double radius);

} // namespace artwork
