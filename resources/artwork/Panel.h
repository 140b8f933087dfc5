#pragma once

#include "Typeface.h"

namespace artwork
{

/** The front of the unit without its moving parts: a metal plate on an enamelled case, between wooden cheeks. */
Canvas drawPanel (const Fonts& fonts);

} // namespace artwork
