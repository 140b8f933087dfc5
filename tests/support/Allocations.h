#pragma once

#include <functional>

namespace QFN::test
{

/** Runs a function, and returns how often this thread took memory from the heap meanwhile. */
int countAllocations (const std::function<void()>& function);

} // namespace QFN::test
