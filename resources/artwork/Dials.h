#pragma once

#include "Typeface.h"

namespace artwork
{

/** The three knobs' bodies, and the decibel scales printed round them. */
void drawDials (Canvas& canvas, const Fonts& fonts);

} // namespace artwork
