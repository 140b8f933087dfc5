// JUCE spells this header with a capital, which only Windows' file systems forgive.

#pragma once

#include_next <dbghelp.h>
