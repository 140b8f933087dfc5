#pragma once

#include "Canvas.h"

namespace artwork
{

/** Green stove enamel with a fine pebbled grain. */
void drawEnamel (Canvas& canvas, Box area);

/** Champagne aluminium, brushed from side to side. */
void drawBrushedMetal (Canvas& canvas, Box area);

/** Oiled walnut with the grain upright. */
void drawWalnut (Canvas& canvas, Box area);

} // namespace artwork
