#include "processor/OstrelProcessor.h"

/** JUCE's wrapper calls this for every instance that the host creates, and owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QFN::OstrelProcessor();
}
