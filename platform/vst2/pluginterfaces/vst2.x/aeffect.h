/*  The core of the VST 2 binary interface: the plug-in record and the first opcodes.

    Only what JUCE's wrapper needs is declared, under the names and the file name it expects. The
    numbers and layouts are the hosts' and can never change, so every number is written out and every
    record's layout is asserted.

    JUCE includes this file inside its namespace Vst2, where no standard header may be opened:
    whoever includes it has included <cstddef> and <cstdint> already.
*/

#pragma once

using VstInt16 = std::int16_t;
using VstInt32 = std::int32_t;
using VstIntPtr = std::intptr_t;

/** Picks a size or an offset that depends on the width of a pointer. */
constexpr std::size_t byPointerWidth (std::size_t on64Bits, std::size_t on32Bits)
{
    return sizeof (void*) == 8 ? on64Bits : on32Bits;
}

struct AEffect;

/** Calls in both directions have this shape, and the platform's C calling convention. */
using audioMasterCallback = VstIntPtr (*) (AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                           float opt);

/** One instance of a plug-in, as its host sees it. */
struct AEffect
{
    VstInt32 magic;
    audioMasterCallback dispatcher;
    void (*process) (AEffect*, float** inputs, float** outputs, VstInt32 numSamples);
    void (*setParameter) (AEffect*, VstInt32 index, float value);
    float (*getParameter) (AEffect*, VstInt32 index);
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;
    VstIntPtr reservedForHost[2];
    VstInt32 initialDelay;
    VstInt32 obsolete[3];
    void* object;
    void* user;
    VstInt32 uniqueID;
    VstInt32 version;
    void (*processReplacing) (AEffect*, float** inputs, float** outputs, VstInt32 numSamples);
    void (*processDoubleReplacing) (AEffect*, double** inputs, double** outputs, VstInt32 numSamples);
    char reserved[56];
};

static_assert (offsetof (AEffect, dispatcher) == byPointerWidth (8, 4));
static_assert (offsetof (AEffect, numPrograms) == byPointerWidth (40, 20));
static_assert (offsetof (AEffect, flags) == byPointerWidth (56, 36));
static_assert (offsetof (AEffect, initialDelay) == byPointerWidth (80, 48));
static_assert (offsetof (AEffect, object) == byPointerWidth (96, 64));
static_assert (offsetof (AEffect, uniqueID) == byPointerWidth (112, 72));
static_assert (offsetof (AEffect, processReplacing) == byPointerWidth (120, 80));
static_assert (sizeof (AEffect) == byPointerWidth (192, 144));

/** The editor's window, in pixels. */
struct ERect
{
    VstInt16 top, left, bottom, right;
};

static_assert (sizeof (ERect) == 8);

/** The bits of AEffect::flags. */
enum
{
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12
};

/** From the host to the plug-in. */
enum
{
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23,
    effSetChunk = 24
};

/** From the plug-in to the host. */
enum
{
    audioMasterAutomate = 0,
    audioMasterVersion = 1
};
