#pragma once

#include "editor/controls/Meter.h"

namespace QFN
{

/** A meter drawn from a filmstrip, the lowest level at the top. */
class ImageMeter final : public Meter
{
public:
    /** Takes the filmstrip from the product's resources. */
    ImageMeter (const juce::String& resourceName, int numRows, juce::Rectangle<int> bounds);

    void paint (juce::Graphics& g) override;

    /** For a filmstrip with the lowest level at the bottom. */
    bool inverted = false;

private:
    const juce::Image image;
    const int numFrames;
    const int frameWidth = image.getWidth();
    const int frameHeight = image.getHeight() / numFrames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageMeter)
};

} // namespace QFN
