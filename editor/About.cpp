/*
 * Shows the product picture with the version and build number over it; the editor brings the panel
 * to the front, and a click sends it back.
 */
#include "editor/About.h"

#include "editor/Resources.h"

#include <ProductInfo.h>

namespace QFN
{

About::About()
    : Component ("About"),
      versionText (juce::String ("VERSION ") + ProductInfo::version + " BUILD " + ProductInfo::buildNumber)
{
    setOpaque (true);

    background.setImage (loadProductImage ("About_png"));
    // The picture covers the whole panel and takes its clicks, so without this listener mouseUp
    // would not hear of them.
    background.addMouseListener (this, true);
    addAndMakeVisible (background);

    // Measured a little larger than it is drawn, which leaves room for the label's border.
    constexpr auto measuringHeight = 16.0f;
    const auto font = loadSharedFont();
    const auto width =
        juce::GlyphArrangement::getStringBounds (font.withHeight (measuringHeight), versionText).getWidth();

    versionLabel.setSize ((int) std::ceil (width), (int) font.getHeight());
    versionLabel.setText (versionText, juce::dontSendNotification);
    versionLabel.setFont (font);
    addAndMakeVisible (versionLabel);
}

void About::mouseUp (const juce::MouseEvent& /*event*/)
{
    toBack();
}

void About::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void About::resized()
{
    constexpr auto labelInset = 115;

    background.setBounds (getLocalBounds());
    // One inset serves both ways: in a panel 700 wide, the label's right edge is at 585 and its
    // top at 115.
    versionLabel.setTopRightPosition (getWidth() - labelInset, labelInset);
}

} // namespace QFN
