#pragma once

#include "Canvas.h"

namespace artwork
{

/** The filmstrip of the signal LED, from dark to fully lit. */
Canvas drawSignalLed();

} // namespace artwork
