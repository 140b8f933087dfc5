/*
 * Draws a push button by copying one row of a vertical filmstrip, stretched to the button's size.
 */
#include "editor/controls/ImageButton.h"

namespace QFN
{

ImageButton::ImageButton (const juce::Image& filmstrip, juce::Rectangle<int> bounds) : Button ("ImageButton")
{
    setBounds (bounds);
    setImage (filmstrip, 1);
}

void ImageButton::setImage (const juce::Image& filmstrip, int numRows)
{
    image = filmstrip;
    numFrames = numRows;
    frameWidth = image.getWidth();
    // The row count must not be zero. A strip 120 pixels high with two rows gives 60, so the
    // pressed picture starts at y = 60.
    frameHeight = image.getHeight() / numFrames;
    repaint();
}

void ImageButton::paintButton (juce::Graphics& g, bool /*isHighlighted*/, bool isPressed)
{
    const auto frame = stateFrames[isPressed ? 1 : 0];
    g.drawImage (image, 0, 0, getWidth(), getHeight(), 0, frame * frameHeight, frameWidth, frameHeight);
}

} // namespace QFN
