/*
 * Times the processor on repeated 512-sample blocks of a sine, in mono and stereo at three sample
 * rates. The iteration count and the elapsed time become two counters.
 */
#include "dsp/OstrelDsp.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

/** Reports the time that one frame takes, and how many times faster than real time that is. */
void signalChain (benchmark::State& state)
{
    constexpr auto blockLength = 512;
    const auto numChannels = (int) state.range (0);
    const auto sampleRate = (double) state.range (1);

    std::array<float, blockLength> input {}, left {}, right {};

    for (int n = 0; n < blockLength; ++n)
        input[n] = 0.5f * std::sin (0.1f * (float) n);

    // Both inputs read one buffer. In mono the second pointer of each pair goes unused.
    const std::array<const float*, 2> inputs { input.data(), input.data() };
    const std::array outputs { left.data(), right.data() };

    QFN::OstrelDsp dsp (nullptr);
    dsp.prepare (sampleRate, blockLength, numChannels, numChannels);

    while (state.KeepRunning())
    {
        dsp.process (blockLength, inputs.data(), outputs.data());
        // Makes the compiler treat the outputs as read, so that it cannot drop the work.
        benchmark::ClobberMemory();
    }

    using benchmark::Counter;
    state.counters["per frame"] = Counter (blockLength, Counter::kIsIterationInvariantRate | Counter::kInvert);
    // At 48 kHz an iteration stands for 512 / 48000 s, about 10.7 ms of audio.
    state.counters["x real time"] = Counter (blockLength / sampleRate, Counter::kIsIterationInvariantRate);
}

BENCHMARK (signalChain)->ArgNames ({ "channels", "rate" })->ArgsProduct ({ { 2, 1 }, { 48000, 96000, 192000 } });

} // namespace
