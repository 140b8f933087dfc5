#pragma once

#include "tests/host/Plugin.h"

#include <atomic>
#include <thread>

namespace QFN::test
{

/** Plays noise through a started stereo plug-in, on a thread of its own, for as long as it lives. */
class AudioThread
{
public:
    explicit AudioThread (Plugin& plugin);
    ~AudioThread();

    AudioThread (const AudioThread&) = delete;
    AudioThread& operator= (const AudioThread&) = delete;

    int getNumBlocks() const { return numBlocks; }
    bool hasOutputStayedFinite() const { return isOutputFinite; }

private:
    void play (Plugin& plugin);

    std::atomic<bool> shouldStop { false }, isOutputFinite { true };
    std::atomic<int> numBlocks { 0 };
    std::thread thread;
};

} // namespace QFN::test
