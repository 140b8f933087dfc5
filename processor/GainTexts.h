#pragma once

#include <juce_core/juce_core.h>

/*  The three gains as texts in decibels, and back.

    A text is a number with two decimals, cut to five characters, and " dB"; that is short enough for
    any host, so the maximum length goes unused. A typed text is read as far as it is a number, and as
    0 dB if it is none. The value that comes back is not limited to 0 to 1.
*/

namespace QFN
{

/** 18 to 78 dB. */
juce::String gainToText (float value, int maximumLength);
float textToGain (const juce::String& text);

/** -30 to +30 dB. */
juce::String trimGainToText (float value, int maximumLength);
float textToTrimGain (const juce::String& text);

/** -15 to +15 dB. */
juce::String highShelfGainToText (float value, int maximumLength);
float textToHighShelfGain (const juce::String& text);

} // namespace QFN
