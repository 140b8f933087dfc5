#pragma once

#include "processor/BaseProcessor.h"

namespace QFN
{

/** What a support request needs to know: the plug-in, the machine, the host and the audio configuration. */
juce::String makeHostReport (const BaseProcessor& processor);

} // namespace QFN
