#include "editor/MenuLookAndFeel.h"

#include "editor/Resources.h"

namespace QFN
{
namespace
{

const juce::Colour darkEnamel { 0xff0c221c }, lightEnamel { 0xff2b5a4c };
const juce::Colour ivory { 0xfff3ebd8 }, champagne { 0xffcfc6b0 };

/** Narrower than JUCE's, so that "No preset Selected" fits the selector. */
constexpr int arrowWidth = 16;

} // namespace

MenuLookAndFeel::MenuLookAndFeel() : font (loadSharedFont())
{
    setColour (juce::PopupMenu::backgroundColourId, darkEnamel);
    setColour (juce::PopupMenu::textColourId, ivory);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, lightEnamel);
    setColour (juce::PopupMenu::highlightedTextColourId, ivory);
    setColour (juce::ComboBox::textColourId, ivory);
}

juce::Font MenuLookAndFeel::getPopupMenuFont()
{
    return font.withHeight (19.0f);
}

juce::Font MenuLookAndFeel::getComboBoxFont (juce::ComboBox& /*box*/)
{
    return font.withHeight (16.0f);
}

juce::PopupMenu::Options MenuLookAndFeel::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // Rows as high as the font needs, not as low as the box.
    return LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label).withStandardItemHeight (0);
}

void MenuLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool /*isButtonDown*/, int /*buttonX*/,
                                    int /*buttonY*/, int /*buttonWidth*/, int /*buttonHeight*/, juce::ComboBox& /*box*/)
{
    constexpr auto cornerSize = 3.0f;
    auto bounds = juce::Rectangle (width, height).toFloat().reduced (0.5f);

    g.setColour (darkEnamel);
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (lightEnamel);
    g.drawRoundedRectangle (bounds, cornerSize, 1.0f);

    const auto arrowBounds = bounds.removeFromRight (arrowWidth).withSizeKeepingCentre (7.0f, 4.0f);
    juce::Path arrow;
    arrow.addTriangle (arrowBounds.getTopLeft(), arrowBounds.getTopRight(), arrowBounds.getRelativePoint (0.5f, 1.0f));

    g.setColour (champagne);
    g.fillPath (arrow);
}

void MenuLookAndFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    // JUCE would draw it at half strength, which is too faint on the black bar.
    g.setColour (champagne);
    g.setFont (label.getFont());
    g.drawFittedText (box.getTextWhenNothingSelected(), label.getBorderSize().subtractedFrom (label.getBounds()),
                      label.getJustificationType(), 1);
}

void MenuLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (box.getLocalBounds().withTrimmedRight (arrowWidth));
    label.setBorderSize ({ 0, 6, 0, 0 });
    label.setFont (getComboBoxFont (box));
}

} // namespace QFN
