#pragma once

#include <juce_core/juce_core.h>

namespace QFN
{

/** Gives a file this text by way of a draft beside it. If that cannot be written, the file stays as it was. */
void replaceFileSafely (const juce::File& file, const juce::String& text);

/** Opens the product's manual from under the given program folder, or else its download in the browser. */
void openManual (const juce::File& programFolder);

} // namespace QFN
