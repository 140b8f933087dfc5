#include "tests/host/EditorWindow.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#ifdef _WIN32
    #include <windows.h>

    #include <psapi.h>
#else
    #include <unistd.h>
#endif

/*  Measures the finished library from outside, in the same way on every platform. An editor opens for
    the first time only once in a process, which is why this is no Google Benchmark.
*/

namespace
{

using namespace QFN::test;
using Clock = std::chrono::steady_clock;

double secondsSince (Clock::time_point start)
{
    return std::chrono::duration<double> (Clock::now() - start).count();
}

double residentMegabytes()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters {};
    GetProcessMemoryInfo (GetCurrentProcess(), &counters, sizeof (counters));
    return (double) counters.WorkingSetSize / 1.0e6;
#else
    auto totalPages = 0.0, residentPages = 0.0;
    std::ifstream ("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * (double) sysconf (_SC_PAGESIZE) / 1.0e6;
#endif
}

void measureProcessing (const Library& library, int numChannels, double sampleRate)
{
    constexpr auto blockLength = 512, blocksPerRound = 50, numRounds = 40;

    Plugin plugin (library);
    plugin.start ({ sampleRate, numChannels, true, blockLength });

    Channels input (numChannels, noise (0.5, blockLength)), output = input;
    auto inputs = pointersInto (input), outputs = pointersInto (output);
    auto& record = plugin.getRecord();

    // The fastest round is the one that the rest of the machine disturbed least.
    auto secondsPerFrame = 1.0;

    for (int round = 0; round < numRounds; ++round)
    {
        const auto start = Clock::now();

        for (int block = 0; block < blocksPerRound; ++block)
            record.processDoubleReplacing (&record, inputs.data(), outputs.data(), blockLength);

        secondsPerFrame = std::min (secondsPerFrame, secondsSince (start) / (blocksPerRound * blockLength));
    }

    std::printf ("%-6s %3.0f kHz: %6.1f ns a frame, %4.0f times real time\n", numChannels == 1 ? "mono" : "stereo",
                 sampleRate / 1000.0, secondsPerFrame * 1.0e9, 1.0 / (secondsPerFrame * sampleRate));
}

std::unique_ptr<EditorWindow> measureOpening (const char* which, Plugin& plugin, int top)
{
    const auto megabytesBefore = residentMegabytes();
    const auto start = Clock::now();

    auto window = std::make_unique<EditorWindow> (plugin, top);
    const auto isDrawn = window->waitForPicture();

    std::printf ("%s editor: %s after %.3f s, %.1f MB more memory\n", which, isDrawn ? "drawn" : "NOT DRAWN",
                 secondsSince (start), residentMegabytes() - megabytesBefore);
    return window;
}

} // namespace

int main()
{
    const Library library;

    for (const auto sampleRate : { 48000.0, 96000.0, 192000.0 })
        for (const auto numChannels : { 2, 1 })
            measureProcessing (library, numChannels, sampleRate);

    // Apart, so that the first one's picture cannot pass for the second's.
    Plugin first (library), second (library);
    const auto firstWindow = measureOpening ("first", first, 50);
    const auto secondWindow = measureOpening ("second", second, 500);
}
