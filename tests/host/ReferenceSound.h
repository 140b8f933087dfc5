#pragma once

#include "tests/host/Library.h"
#include "tests/support/Signals.h"

namespace QFN::test
{

/** What a library makes of a fixed signal, in double precision, for comparing one build with another:
    one take for each of several sample rates in mono and in stereo, with moving controls and bypasses.
*/
std::vector<Signal> renderReferenceSound (const Library& library);

} // namespace QFN::test
