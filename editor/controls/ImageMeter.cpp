/*
 * Shows a level as one row of a filmstrip, stretched over the component's current size.
 */
#include "editor/controls/ImageMeter.h"

#include "editor/Resources.h"

namespace QFN
{

ImageMeter::ImageMeter (const juce::String& resourceName, int numRows, juce::Rectangle<int> bounds)
    : Meter (bounds),
      image (loadProductImage (resourceName)),
      numFrames (numRows)
{
}

void ImageMeter::paint (juce::Graphics& g)
{
    const auto lastFrame = numFrames - 1;
    // The cast cuts off the fraction, so the last step needs a full level: with 101 rows, 0.999
    // gives 99.
    const auto step = (int) (lastFrame * value);
    const auto frame = inverted ? lastFrame - step : step;

    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, frame * frameHeight, frameWidth, frameHeight);
}

} // namespace QFN
