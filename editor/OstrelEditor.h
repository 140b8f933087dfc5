#pragma once

#include "editor/BaseEditor.h"
#include "processor/OstrelProcessor.h"

namespace QFN
{

/** The preamp's front panel: three switches, three knobs and the signal LED. */
class OstrelEditor final : public BaseEditor
{
public:
    explicit OstrelEditor (OstrelProcessor& processorToEdit);
    ~OstrelEditor() override;

private:
    void addSwitches();
    void addKnobs();
    void addSignalLed();

    void enableGainTrimLink();
    void disableGainTrimLink();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OstrelEditor)
};

} // namespace QFN
