#pragma once

#include "editor/MenuLookAndFeel.h"
#include "processor/BaseProcessor.h"

namespace QFN
{

/** The program selector: a list of the processor's programs that applies the one picked.
    It shows the user's last pick, and does not follow the host's program changes.
*/
class PresetManager final : public juce::Component
{
public:
    explicit PresetManager (BaseProcessor& processorToUse);

    void resized() override;

private:
    void selectProgram();
    void reportRepeatedPicks();

    BaseProcessor& processor;
    const juce::SharedResourcePointer<MenuLookAndFeel> lookAndFeel;
    juce::ComboBox comboBox;
    int appliedItemId = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace QFN
