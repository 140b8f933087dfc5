#pragma once

#include "editor/MenuLookAndFeel.h"

#include <memory>

namespace QFN
{

class BaseEditor;

/** An editor's settings menu, and the keeper of the user's preferences.

    The preferences are in one small JSON file, shared by every instance. It is read when an editor
    opens and rewritten after each choice in the menu, so the last choice anywhere wins. Failures are
    silent: what cannot be read counts as the default, and what cannot be written stays in memory.

    Whatever the menu has open on the screen closes with it.
*/
class Menu
{
public:
    // The IDs of the menu's items, by group.
    enum KnobMode
    {
        linear = 1,
        circular
    };

    enum KnobSensitivity
    {
        normal = 3,
        medium,
        low
    };

    enum GuiSize
    {
        xs = 6,
        s,
        m,
        l,
        xl,
        xxl
    };

    enum Action
    {
        checkForUpdatesItem = 12,
        openManualItem,
        aboutItem,
        hostReportItem,
        savePresetItem
    };

    explicit Menu (BaseEditor* editor);
    virtual ~Menu();

    /** Opens the menu at the mouse, and returns at once. */
    void show();

    /** The menu as show() opens it. */
    juce::PopupMenu createPopup() const;

    /** Does what the item with this ID stands for. Any other number does nothing. */
    void handleMenuResult (int result);

    /** These apply a choice and remember it, but do not write the file. */
    void setKnobMode (int mode);
    void setKnobSensitivity (int sensitivity);

    /** The size is JUCE's global scale factor: every open editor of the plug-in follows it. */
    void setGuiSize (int size);

    /** Applies all three settings from the file. Call it once the editor has its knobs. */
    void loadSettings();
    void saveSettings() const;

    const juce::String settingsPath;

protected:
    /** Asks for a file, and writes the controls' values to it. */
    void savePreset();

private:
    void writePresetFile (const juce::FileChooser& finishedChooser) const;
    void showHostReport();

    BaseEditor* const owner;
    int knobMode = linear;
    int knobSensitivity = normal;
    int guiSize = m;
    const std::unique_ptr<juce::DynamicObject> settings = std::make_unique<juce::DynamicObject>();

    const juce::SharedResourcePointer<MenuLookAndFeel> lookAndFeel;
    std::unique_ptr<juce::FileChooser> chooser;
    juce::ScopedMessageBox hostReport;

    JUCE_DECLARE_WEAK_REFERENCEABLE (Menu)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Menu)
};

} // namespace QFN
