#pragma once

#include "tests/host/Library.h"
#include "tests/support/Signals.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace QFN::test
{

/** Ostrel's parameters, in the order in which hosts see them. */
enum HostParameter
{
    power,
    phase,
    highPass,
    gain,
    highShelfGain,
    trimGain,
    numHostParameters
};

/** One open instance of a plug-in, and the host's side of the conversation with it. */
class Plugin
{
public:
    struct Configuration
    {
        double sampleRate = 48000.0;
        int numChannels = 2;
        bool usesDoubles = true;
        int blockSize = 512;
    };

    /** A call from the plug-in about a parameter: audioMasterBeginEdit, -Automate or -EndEdit. */
    struct Edit
    {
        int opcode, parameter;
    };

    explicit Plugin (const Library& library);
    ~Plugin();

    Plugin (const Plugin&) = delete;
    Plugin& operator= (const Plugin&) = delete;

    Vst2::AEffect& getRecord() { return *effect; }

    Vst2::VstIntPtr dispatch (int opcode, int index = 0, Vst2::VstIntPtr value = 0, void* data = nullptr,
                              float option = 0.0f);

    /** Asks with one of the opcodes that answer with a text. */
    std::string getText (int opcode, int index = 0);

    float getParameter (int index) { return effect->getParameter (effect, index); }
    void setParameter (int index, float value) { effect->setParameter (effect, index, value); }
    std::vector<float> getParameters();

    std::string getChunk (bool ofProgram = false);
    void setChunk (std::string chunk, bool ofProgram = false);

    /** Asks for a layout, and returns whether the plug-in took it. */
    bool setChannels (int numInputs, int numOutputs);

    /** Suspends the plug-in, configures it and resumes it. */
    void start (const Configuration& configuration);

    /** Processes the channels as one block, into separate buffers, in the precision of the last start(). */
    Channels process (const Channels& input);

    /** The edits since the last call. */
    std::vector<Edit> takeEdits();

    /** Called when the plug-in asks for its window to take another size. */
    std::function<void (int width, int height)> onResize;

private:
    static Vst2::VstIntPtr hostCallback (Vst2::AEffect*, Vst2::VstInt32 opcode, Vst2::VstInt32 index,
                                         Vst2::VstIntPtr value, void* data, float option);
    Vst2::VstIntPtr answer (int opcode, int index, Vst2::VstIntPtr value, void* data);

    Vst2::AEffect* effect;
    bool usesDoubles = false;

    std::mutex editsMutex;
    std::vector<Edit> edits;
};

} // namespace QFN::test
