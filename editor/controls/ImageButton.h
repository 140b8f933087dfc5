#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QFN
{

/** A push button drawn from a filmstrip: its first row at rest, its second while pressed. */
class ImageButton final : public juce::Button
{
public:
    ImageButton (const juce::Image& filmstrip, juce::Rectangle<int> bounds);

    void setImage (const juce::Image& filmstrip, int numRows);

    void paintButton (juce::Graphics& g, bool isHighlighted, bool isPressed) override;

private:
    static constexpr std::array stateFrames { 0, 1 };

    juce::Image image;
    int numFrames = 1;
    int frameWidth = 0;
    int frameHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageButton)
};

} // namespace QFN
