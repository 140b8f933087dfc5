#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QFN
{

/** The About panel: the product's picture, with the version on top.

    It is always visible. It shows by being in front of its siblings, and a click sends it to the
    back, where the editor's background hides it.
*/
class About final : public juce::Component
{
public:
    About();

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label versionLabel;

private:
    juce::ImageComponent background { "AboutBackground" };
    const juce::String versionText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (About)
};

} // namespace QFN
