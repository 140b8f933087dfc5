#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace QFN
{

/** The settings menu and the program selector, in the typeface and the colours of the bottom bar. */
class MenuLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    MenuLookAndFeel();

    juce::Font getPopupMenuFont() override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label) override;

    void drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonWidth, int buttonHeight, juce::ComboBox& box) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

private:
    const juce::FontOptions font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuLookAndFeel)
};

} // namespace QFN
