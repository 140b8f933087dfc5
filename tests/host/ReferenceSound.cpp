/*
 * Renders a repeatable take for each pair of sample rate and channel count, with control values,
 * block lengths and noise all derived from fixed seeds. The takes come out in the order of the
 * loops, mono before stereo at each rate, and a stereo take holds its channels block by block, not
 * interleaved by sample.
 */
#include "tests/host/ReferenceSound.h"

#include "tests/host/Plugin.h"

#include <random>

namespace QFN::test
{
namespace
{

Signal renderTake (const Library& library, double sampleRate, int numChannels)
{
    constexpr auto numBlocks = 60;

    Plugin plugin (library);
    plugin.start ({ sampleRate, numChannels });

    // The standard fixes this generator's sequence, so a seed gives the same numbers on each
    // platform.
    std::mt19937 random (1);
    Signal take;

    for (int block = 0; block < numBlocks; ++block)
    {
        // "Power" stays on for most of the take.
        const auto parameter = block % numHostParameters;
        // Drawn even when "Power" ignores it, which keeps the later draws in step.
        const auto value = (float) (random() % 1001) / 1000.0f;
        plugin.setParameter (parameter, parameter == power && block < numBlocks - 10 ? 1.0f : value);
        // Bypasses blocks 12, 25, 38 and 51.
        plugin.dispatch (Vst2::effSetBypass, 0, block % 13 == 12 ? 1 : 0);

        // From 0 to 699, so empty blocks can occur.
        const auto length = (int) (random() % 700);
        Channels input { noise (0.9, length, block), sine (40.0, 1.0, sampleRate, length) };
        input.resize (numChannels);

        for (const auto& channel : plugin.process (input))
            take.insert (take.end(), channel.begin(), channel.end());
    }

    return take;
}

} // namespace

std::vector<Signal> renderReferenceSound (const Library& library)
{
    std::vector<Signal> takes;

    for (const auto sampleRate : { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0, 384000.0 })
        for (const auto numChannels : { 1, 2 })
            takes.push_back (renderTake (library, sampleRate, numChannels));

    return takes;
}

} // namespace QFN::test
