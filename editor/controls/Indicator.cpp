/*
 * Draws a red ellipse that fills the bounds, at full brightness when lit and a quarter when dark.
 */
#include "editor/controls/Indicator.h"

namespace QFN
{

void Indicator::setLit (bool shouldBeLit)
{
    if (std::exchange (lit, shouldBeLit) != shouldBeLit)
        repaint();
}

void Indicator::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::red.withBrightness (lit ? 1.0f : 0.25f));
    g.fillEllipse (getLocalBounds().toFloat());
}

} // namespace QFN
