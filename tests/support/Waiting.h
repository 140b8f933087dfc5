#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace QFN::test
{

using namespace std::chrono_literals;

/** Keeps a window's events moving until a condition holds, and returns whether it came to hold.
    The limit is only there to end a failing test, and is generous enough for an emulated processor.
*/
inline bool pumpUntil (const std::function<void()>& pump, const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = 30s)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;

    while (! condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;

        std::this_thread::sleep_for (2ms);
        pump();
    }

    return true;
}

inline void pumpFor (const std::function<void()>& pump, std::chrono::milliseconds duration)
{
    const auto never = [] { return false; };
    pumpUntil (pump, never, duration);
}

} // namespace QFN::test
