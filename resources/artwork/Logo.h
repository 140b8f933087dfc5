#pragma once

#include "Typeface.h"

namespace artwork
{

/** The product's emblem: a copper ring round one cycle of a wave. */
void drawEmblem (Canvas& canvas, Point centre, double radius);

/** "Ostrel" in raised metal letters. */
void drawWordmark (Canvas& canvas, const Fonts& fonts, Point anchor, double size, Align align);

} // namespace artwork
