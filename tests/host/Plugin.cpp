/*
 * Drives one plug-in instance through its C record and answers the calls that it makes back. The
 * constructor stores this object in the record's user field, by which the static callback finds it
 * again and hands the call to answer(). Requests go the other way through dispatch(), and audio
 * through processAs(), which converts to and from the sample type chosen in start(). Edits that
 * the plug-in reports gather in a list under a mutex until takeEdits() empties it.
 */
#include "tests/host/Plugin.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace QFN::test
{

using namespace Vst2;

namespace
{

template <typename Sample>
Channels processAs (void (*processReplacing) (AEffect*, Sample**, Sample**, VstInt32), AEffect* effect,
                    const Channels& input)
{
    const auto length = input[0].size();
    std::vector<std::vector<Sample>> inputs, outputs;

    // One sample more, so that even an empty block has buffers.
    for (const auto& channel : input)
    {
        inputs.emplace_back (channel.begin(), channel.end()).push_back (0);
        outputs.emplace_back (length + 1);
    }

    // Both pointer tables are temporaries, which last until the end of this statement and so
    // through the whole call.
    processReplacing (effect, pointersInto (inputs).data(), pointersInto (outputs).data(), (VstInt32) length);

    Channels result;

    // The spare sample is left off again: a block of 0 samples has buffers of 1 and gives channels
    // of 0.
    for (const auto& channel : outputs)
        result.emplace_back (channel.begin(), channel.end() - 1);

    return result;
}

VstSpeakerArrangement arrangementOf (int numChannels)
{
    // The channel count is the index, so 2 gives stereo; at() throws for a negative count or one
    // above 3.
    constexpr std::array types { kSpeakerArrEmpty, kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArr30Cine };
    return { types.at (numChannels), numChannels, {} };
}

} // namespace

Plugin::Plugin (const Library& library) : effect (library.createEffect (hostCallback))
{
    if (effect == nullptr)
        throw std::runtime_error ("the library made no plug-in");

    // This comes before effOpen so that calls made during opening already reach answer().
    effect->user = this;
    dispatch (effOpen);
}

Plugin::~Plugin()
{
    dispatch (effMainsChanged, 0, 0);
    dispatch (effClose);
}

VstIntPtr Plugin::dispatch (int opcode, int index, VstIntPtr value, void* data, float option)
{
    return effect->dispatcher (effect, opcode, index, value, data, option);
}

std::string Plugin::getText (int opcode, int index)
{
    std::array<char, 256> text {};
    dispatch (opcode, index, 0, text.data());
    return text.data();
}

std::vector<float> Plugin::getParameters()
{
    std::vector<float> values (effect->numParams);

    for (int index = 0; index < effect->numParams; ++index)
        values[index] = getParameter (index);

    return values;
}

std::string Plugin::getChunk (bool ofProgram)
{
    const char* data = nullptr;
    const auto size = dispatch (effGetChunk, ofProgram ? 1 : 0, 0, &data);
    // The bytes are copied by size and not as a C string, so zero bytes inside the chunk are kept.
    return { data, (size_t) size };
}

void Plugin::setChunk (std::string chunk, bool ofProgram)
{
    dispatch (effSetChunk, ofProgram ? 1 : 0, (VstIntPtr) chunk.size(), chunk.data());
}

bool Plugin::setChannels (int numInputs, int numOutputs)
{
    auto inputs = arrangementOf (numInputs), outputs = arrangementOf (numOutputs);
    return dispatch (effSetSpeakerArrangement, 0, (VstIntPtr) &inputs, &outputs) != 0;
}

void Plugin::start (const Configuration& configuration)
{
    usesDoubles = configuration.usesDoubles;

    // The settings change while the plug-in is suspended. If it refuses the layout, the exception
    // leaves it suspended.
    dispatch (effMainsChanged, 0, 0);
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) configuration.sampleRate);
    dispatch (effSetBlockSize, 0, configuration.blockSize);
    dispatch (effSetProcessPrecision, 0, usesDoubles ? kVstProcessPrecision64 : 0);

    if (! setChannels (configuration.numChannels, configuration.numChannels))
        throw std::runtime_error ("the plug-in refused its channels");

    dispatch (effMainsChanged, 0, 1);
}

Channels Plugin::process (const Channels& input)
{
    return usesDoubles ? processAs (effect->processDoubleReplacing, effect, input)
                       : processAs (effect->processReplacing, effect, input);
}

std::vector<Plugin::Edit> Plugin::takeEdits()
{
    const std::lock_guard lock (editsMutex);
    return std::exchange (edits, {});
}

VstIntPtr Plugin::hostCallback (AEffect* caller, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* data,
                                float /*option*/)
{
    // Plug-ins ask for the version while they are being created, before the record points to this
    // object, so this answer must not depend on the caller.
    if (opcode == audioMasterVersion)
        return kVstVersion;

    if (caller == nullptr || caller->user == nullptr)
        return 0;

    return static_cast<Plugin*> (caller->user)->answer (opcode, index, value, data);
}

VstIntPtr Plugin::answer (int opcode, int index, VstIntPtr value, void* data)
{
    if (opcode == audioMasterBeginEdit || opcode == audioMasterAutomate || opcode == audioMasterEndEdit)
    {
        // Edits can arrive on another thread than the one that calls takeEdits().
        const std::lock_guard lock (editsMutex);
        edits.push_back ({ opcode, index });
        return 1;
    }

    if (opcode == audioMasterSizeWindow && onResize != nullptr)
    {
        onResize (index, (int) value);
        return 1;
    }

    return opcode == audioMasterCanDo && std::string_view (static_cast<const char*> (data)) == "sizeWindow" ? 1 : 0;
}

} // namespace QFN::test
