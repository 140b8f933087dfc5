#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QFN
{

/** A round lamp that is either lit or dark, as for clipping. */
class Indicator final : public juce::Component
{
public:
    Indicator() = default;

    /** Repaints only if that is a change. */
    void setLit (bool shouldBeLit);
    bool isLit() const { return lit; }

    void paint (juce::Graphics& g) override;

private:
    bool lit = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Indicator)
};

} // namespace QFN
