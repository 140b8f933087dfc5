/*
 * Turns picks from an editor's popup into settings, files and windows. Three constant tables
 * describe the preferences: each builds its submenu, recognises its item IDs, and gives both the
 * value to apply and the text to store. show() opens the popup, and handleMenuResult() later
 * passes the pick to an action or to a setter. A setter updates the ticked choice, the effect and
 * a JSON object in memory. Only saveSettings() writes that object out, so loadSettings() can use
 * the same setters without rewriting the file.
 */
#include "editor/Menu.h"

#include "editor/BaseEditor.h"
#include "editor/ControlDump.h"
#include "editor/Files.h"
#include "editor/HostReport.h"

#include <ProductInfo.h>

namespace QFN
{
namespace
{

/** One of the user's preferences: a submenu, a key in the file, and what each choice amounts to. */
template <typename Effect, size_t numChoices>
struct Setting
{
    // The stored text is matched exactly, so after a change to it, files that hold the former text
    // fall back to the default.
    struct Choice
    {
        int id;
        const char* menuText;
        const char* storedText;
        Effect effect;
    };

    // This holds only while a table lists its IDs in ascending order without gaps, and while no
    // two tables share an ID.
    bool offers (int id) const { return id >= choices.front().id && id <= choices.back().id; }
    // For the sizes, Menu::l is 9 and the first ID is 6, so index 3 gives the factor 1.1. An ID
    // outside the table makes at() throw, so ask offers() first.
    const Choice& operator[] (int id) const { return choices.at ((size_t) (id - choices.front().id)); }

    /** The choice that a parsed file holds, or else the default. */
    int readFrom (const juce::var& file) const
    {
        // A missing file, broken JSON or an absent key gives a void value here, whose text matches
        // no choice.
        const auto text = file[key].toString();

        for (const auto& choice : choices)
            if (text == choice.storedText)
                return choice.id;

        return defaultId;
    }

    void addSubMenuTo (juce::PopupMenu& menu, int tickedId) const
    {
        juce::PopupMenu subMenu;

        for (const auto& choice : choices)
            subMenu.addItem (choice.id, choice.menuText, true, choice.id == tickedId);

        menu.addSubMenu (title, std::move (subMenu));
    }

    const char* title;
    const char* key;
    int defaultId;
    std::array<Choice, numChoices> choices;
};

// clang-format off
constexpr Setting<juce::Slider::SliderStyle, 2> knobModes { "Knob Mode", "knob_mode", Menu::linear, {{
    { Menu::linear,   "Linear",   "linear",   juce::Slider::RotaryHorizontalVerticalDrag },
    { Menu::circular, "Circular", "circular", juce::Slider::Rotary }
}} };

/** In pixels of dragging, from one end of a knob's range to the other. */
constexpr Setting<int, 3> knobSensitivities { "Knob Sensitivity", "knob_sensitivity", Menu::normal, {{
    { Menu::normal, "Normal", "normal", 215 },
    { Menu::medium, "Medium", "medium", 290 },
    { Menu::low,    "Low",    "low",    370 }
}} };

constexpr Setting<float, 6> guiSizes { "GUI Size", "gui_size", Menu::m, {{
    { Menu::xs,  "XS (80%)",   "xs",  0.8f },
    { Menu::s,   "S (90%)",    "s",   0.9f },
    { Menu::m,   "M (100%)",   "m",   1.0f },
    { Menu::l,   "L (110%)",   "l",   1.1f },
    { Menu::xl,  "XL (150%)",  "xl",  1.5f },
    { Menu::xxl, "XXL (200%)", "xxl", 2.0f }
}} };
// clang-format on

} // namespace

// The editor is still being constructed when it creates this member, so its pointer may only be
// stored here, not used.
Menu::Menu (BaseEditor* editor)
    : settingsPath (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getFullPathName() + "/"
                    + ProductInfo::maker + "/settings.json"),
      owner (editor)
{
}

Menu::~Menu()
{
    // This covers the popup. The report box and the file chooser close through the destructors of
    // their own members.
    juce::PopupMenu::dismissAllActiveMenus();
}

//==============================================================================
juce::PopupMenu Menu::createPopup() const
{
    juce::PopupMenu popup;
    popup.setLookAndFeel (lookAndFeel);

    // The popup is built afresh for each show(), so these ticks follow the current values.
    knobModes.addSubMenuTo (popup, knobMode);
    knobSensitivities.addSubMenuTo (popup, knobSensitivity);
    guiSizes.addSubMenuTo (popup, guiSize);
    popup.addSeparator();
    popup.addItem (checkForUpdatesItem, "Check for Updates...");
    popup.addItem (openManualItem, "Open Manual...");
    popup.addItem (aboutItem, "About...");
    popup.addSeparator();
    popup.addItem (hostReportItem, "Plugin/DAW Info...");
    popup.addItem (savePresetItem, "Save Preset...");

    return popup;
}

void Menu::show()
{
    // The result comes in a later message, by which time the editor may have been closed.
    const auto onResult = [self = juce::WeakReference<Menu> (this)] (int result)
    {
        if (self != nullptr)
            self->handleMenuResult (result);
    };

    // A menu takes the display's scale from its target.
    createPopup().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (owner).withMousePosition(), onResult);
}

void Menu::handleMenuResult (int result)
{
    // Actions return at once and never reach the save below. A menu dismissed without a pick gives
    // 0, which is neither an action nor in any table, so it changes nothing.
    switch (result)
    {
        case checkForUpdatesItem: juce::URL (ProductInfo::accountPage).launchInDefaultBrowser(); return;
        case openManualItem:
            openManual (juce::File::getSpecialLocation (juce::File::globalApplicationsDirectory));
            return;
        case aboutItem: owner->showAbout(); return;
        case hostReportItem: showHostReport(); return;
        case savePresetItem: savePreset(); return;
        default: break;
    }

    // The ranges are 1 to 2, 3 to 5 and 6 to 11. A result of 7 thus fails the first two tests and
    // sets the size to 90%.
    if (knobModes.offers (result))
        setKnobMode (result);
    else if (knobSensitivities.offers (result))
        setKnobSensitivity (result);
    else if (guiSizes.offers (result))
        setGuiSize (result);
    else
        return;

    saveSettings();
}

//==============================================================================
void Menu::setKnobMode (int mode)
{
    knobMode = mode;

    // A fader stays a fader.
    for (auto* knob : owner->knobs)
        if (knob->getSliderStyle() != juce::Slider::LinearVertical)
            knob->setSliderStyle (knobModes[mode].effect);

    settings->setProperty (knobModes.key, knobModes[mode].storedText);
}

void Menu::setKnobSensitivity (int sensitivity)
{
    knobSensitivity = sensitivity;

    for (auto* knob : owner->knobs)
        knob->setMouseDragSensitivity (knobSensitivities[sensitivity].effect);

    settings->setProperty (knobSensitivities.key, knobSensitivities[sensitivity].storedText);
}

void Menu::setGuiSize (int size)
{
    guiSize = size;
    // Because loadSettings() also comes through here, opening an editor applies the stored size to
    // those already open.
    juce::Desktop::getInstance().setGlobalScaleFactor (guiSizes[size].effect);
    settings->setProperty (guiSizes.key, guiSizes[size].storedText);
}

// Running all three setters also fills the JSON object, so that a later save writes every key and
// not just the one that changed.
void Menu::loadSettings()
{
    const auto file = juce::JSON::parse (juce::File (settingsPath).loadFileAsString());

    // This is also the order in which the keys will be written.
    setKnobMode (knobModes.readFrom (file));
    setKnobSensitivity (knobSensitivities.readFrom (file));
    setGuiSize (guiSizes.readFrom (file));
}

void Menu::saveSettings() const
{
    const juce::File file (settingsPath);

    // A plain file in the folder's place gives way.
    if (const auto folder = file.getParentDirectory(); ! folder.isDirectory())
    {
        // If nothing exists at this path, the deletion does nothing and the folder is simply
        // created, along with any missing parents.
        folder.deleteFile();
        folder.createDirectory();
    }

    juce::MemoryOutputStream json;
    // The file is written whole from this object, so any other key that it held is dropped.
    settings->writeAsJSON (json, juce::JSON::FormatOptions().withSpacing (juce::JSON::Spacing::multiLine));
    replaceFileSafely (file, json.toUTF8());
}

//==============================================================================
void Menu::showHostReport()
{
    const auto options = juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::NoIcon, ProductInfo::name,
                                                                 makeHostReport (owner->processor), {}, owner);
    // The box stays open only as long as its handle lives, which is why the handle is a member.
    hostReport = juce::NativeMessageBox::showScopedAsync (options, [] (int) {});
}

void Menu::savePreset()
{
    using juce::FileBrowserComponent;
    constexpr auto flags = FileBrowserComponent::saveMode | FileBrowserComponent::canSelectFiles
                           | FileBrowserComponent::warnAboutOverwriting;

    // A chooser never calls back once it is destroyed, and it is destroyed with this menu.
    chooser = std::make_unique<juce::FileChooser> (
        "Save Preset...", juce::File::getSpecialLocation (juce::File::userDocumentsDirectory), "*.h");
    // The call returns at once, so the chooser has to be a member to outlive this method.
    chooser->launchAsync (flags, [this] (const juce::FileChooser& finished) { writePresetFile (finished); });
}

void Menu::writePresetFile (const juce::FileChooser& finishedChooser) const
{
    // Cancelling yields an empty file, and nothing is written. The controls are read only now, so
    // the preset holds their values at this moment, not those when the menu item was picked.
    if (const auto file = finishedChooser.getResult(); file != juce::File())
        replaceFileSafely (file, makeControlDump (*owner));
}

} // namespace QFN
