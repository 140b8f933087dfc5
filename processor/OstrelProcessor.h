#pragma once

#include "processor/BaseProcessor.h"
#include "processor/ParameterLink.h"

namespace QFN
{

/** The preamp's processor: its signal chain, six parameters and six factory programs. */
class OstrelProcessor final : public BaseProcessor
{
public:
    OstrelProcessor();
    ~OstrelProcessor() override;

    juce::AudioProcessorEditor* createEditor() override;
    void createParameters() override;
    void createPrograms() override;

    /** While it is enabled "Gain" and "Trim Gain" move against each other, decibel for decibel,
        which changes the colour and keeps the level.
    */
    std::unique_ptr<ParameterLink> gainTrimLink;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OstrelProcessor)
};

} // namespace QFN
