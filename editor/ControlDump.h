#pragma once

#include <juce_core/juce_core.h>

namespace QFN
{

class BaseEditor;

/** Lists an editor's controls and their values, one to a line, as a record for the user to read.
    Lines end with CR LF on every platform.
*/
juce::String makeControlDump (const BaseEditor& editor);

} // namespace QFN
