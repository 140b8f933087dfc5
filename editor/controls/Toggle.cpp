/*
 * Draws one cell of a filmstrip, stretched over the bounds: the toggle state picks the row, and
 * setColumn the column.
 */
#include "editor/controls/Toggle.h"

#include "editor/Resources.h"

namespace QFN
{

Toggle::Toggle (const juce::String& resourceName, juce::Rectangle<int> bounds) : image (loadProductImage (resourceName))
{
    setBounds (bounds);
}

void Toggle::setNumColumns (int newNumColumns)
{
    numColumns = newNumColumns;
    // The count must not be zero. An image 120 wide with 3 columns gives 40, so column 2 starts at
    // 80.
    frameWidth = image.getWidth() / numColumns;
}

void Toggle::setColumn (int newColumn)
{
    if (std::exchange (column, newColumn) != newColumn)
        repaint();
}

void Toggle::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (onDoubleClick != nullptr)
        onDoubleClick();

    Button::mouseDown (event);
}

void Toggle::paint (juce::Graphics& g)
{
    const auto row = getToggleState() != inverted ? 0 : 1;
    g.drawImage (image, 0, 0, getWidth(), getHeight(), frameWidth * column, row * frameHeight, frameWidth, frameHeight);
}

} // namespace QFN
