#pragma once

#include <cstddef>
#include <cstdint>

namespace Vst2
{
#include "platform/vst2/pluginterfaces/vst2.x/aeffectx.h"
}
