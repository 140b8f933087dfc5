#pragma once

#include "Canvas.h"

namespace artwork
{

enum class Symbol
{
    highPass,
    phase,
    power
};

/** The filmstrip of a backlit push switch: off above on, with a column for each colour of lamp. */
Canvas drawSwitch (Box bounds, Symbol symbol, const std::vector<Finish>& lamps);

} // namespace artwork
