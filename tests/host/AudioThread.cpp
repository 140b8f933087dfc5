/*
 * Runs play() from construction until the destructor sets a flag and joins the thread; atomics
 * carry the block count and the verdict to whoever asks meanwhile.
 */
#include "tests/host/AudioThread.h"

namespace QFN::test
{

// The thread is the last member, so the flags are initialised before play() reads them.
AudioThread::AudioThread (Plugin& plugin) : thread ([this, &plugin] { play (plugin); }) {}

AudioThread::~AudioThread()
{
    shouldStop = true;
    thread.join();
}

void AudioThread::play (Plugin& plugin)
{
    const Channels block { noise (0.7, 128, 1), noise (0.7, 128, 2) };

    while (! shouldStop)
    {
        for (const auto& channel : plugin.process (block))
            if (! isFinite (channel))
                isOutputFinite = false;

        ++numBlocks;
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
}

} // namespace QFN::test
