#include "editor/ControlDump.h"
#include "editor/Files.h"
#include "editor/HostReport.h"
#include "tests/editor/EditorTesting.h"
#include "tests/support/FakeProduct.h"

#include <csignal>
#include <sys/resource.h>

namespace QFN::test
{
namespace
{

namespace fs = std::filesystem;

/** While it lives, no file can grow beyond a few bytes. Unlike permissions, this also binds root. */
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit (RLIMIT_FSIZE, &before);
        // Lowers the soft limit alone. With the hard limit unchanged, a process without privileges
        // may raise the soft one again in the destructor.
        const rlimit tiny { 10, before.rlim_max };
        setrlimit (RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        // The limit goes before the handler does. The other way round, a long write in between
        // would meet the default action of SIGXFSZ, which ends the process.
        setrlimit (RLIMIT_FSIZE, &before);
        std::signal (SIGXFSZ, handlerBefore);
    }

private:
    rlimit before {};
    // As a member initialiser this runs before the constructor's body sets the limit. With the
    // signal ignored, a write beyond the limit fails with an error that the code under test can
    // handle.
    const sighandler_t handlerBefore = std::signal (SIGXFSZ, SIG_IGN);
};

/** A menu in one line, with IDs in front of the items, stars behind the ticked ones and "|" for a separator. */
std::string describe (const juce::PopupMenu& menu)
{
    juce::StringArray parts;

    // The iterator descends into submenus, so a submenu's items directly follow its title.
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
    {
        const auto& item = items.getItem();
        // A submenu's title has no ID and so gets no number: "Knob Mode:" is followed by "1
        // Linear*".
        const auto id = item.itemID != 0 ? juce::String (item.itemID) + " " : "";
        parts.add (item.isSeparator
                       ? "|"
                       : id + item.text + (item.isTicked ? "*" : "") + (item.subMenu != nullptr ? ":" : ""));
    }

    return parts.joinIntoString (" ").toStdString();
}

struct MenuTest : OpenEditor
{
    /** Whether the knobs are circular, their drag extent, and the window's scale. */
    using Effects = std::tuple<bool, int, float>;
    const Effects defaults { false, 215, 1.0f };

    Effects getEffects() const
    {
        // The last knob stands for the rest. LeavesAFaderAFader alters the first one, and so looks
        // at that one itself.
        const auto& knob = *editor->knobs.getLast();
        return { knob.getSliderStyle() == juce::Slider::Rotary, knob.getMouseDragSensitivity(),
                 juce::Desktop::getInstance().getGlobalScaleFactor() };
    }

    // Takes the path of a finished popup without showing one. An ID of 0 means that the popup was
    // dismissed.
    void choose (int id) { editor->menu.handleMenuResult (id); }

    /** Returns the arguments that the dialog's stand-in was started with. */
    std::string openSaveDialog()
    {
        choose (16);
        EXPECT_TRUE (eventually ([this] { return fs::exists (dialog); }));
        return readFile (dialog);
    }

    void answerSaveDialog (const fs::path& answer, bool isDiskFull = false)
    {
        // The answer must be written before the disk fills up, or the limit of ten bytes would cut
        // the path short. An empty path stands for a dismissed dialog.
        writeFile (scratchHome() / "dialog-answer", answer);
        // Lives to the end of this method, so the limit still holds while the messages below let
        // the editor save.
        const auto fullDisk = isDiskFull ? std::make_unique<FullDisk>() : nullptr;

        // JUCE looks at the dialog's process ten times a second.
        EXPECT_TRUE (eventually ([this] { return ! fs::exists (dialog); }));
        pumpFor (deliverMessages, 500ms);
    }

    const fs::path dialog = scratchHome() / "dialog";
};

//==============================================================================
TEST_F (MenuTest, ListsItsItemsAndTicksTheCurrentChoices)
{
    // Two groups get a new choice and Knob Mode keeps its default, so the ticks show both cases.
    choose (4);
    choose (10);

    EXPECT_EQ (describe (editor->menu.createPopup()),
               "Knob Mode: 1 Linear* 2 Circular Knob Sensitivity: 3 Normal 4 Medium* 5 Low "
               "GUI Size: 6 XS (80%) 7 S (90%) 8 M (100%) 9 L (110%) 10 XL (150%)* 11 XXL (200%) | "
               "12 Check for Updates... 13 Open Manual... 14 About... | 15 Plugin/DAW Info... 16 Save Preset...");
}

TEST_F (MenuTest, ReadsWhatItCanOfTheSettingsAndLeavesTheFileAlone)
{
    // Each setting stands alone: an unknown word, a wrong type or a missing key gives that one its
    // default and leaves the others. In the third row "Circular" fails for its capital and 5 for
    // its type, yet "s" still gives 0.9. Text that is not a complete JSON object gives defaults
    // throughout, even where a valid "xl" comes before the break.
    const std::pair<std::string, Effects> files[] {
        { R"({"knob_mode": "circular", "knob_sensitivity": "low", "gui_size": "xl"})", { true, 370, 1.5f } },
        { R"({"gui_size": "xs", "more": 1, "knob_sensitivity": "medium"})", { false, 290, 0.8f } },
        { R"({"knob_mode": "Circular", "knob_sensitivity": 5, "gui_size": "s"})", { false, 215, 0.9f } },
        { R"({"gui_size": "l"})", { false, 215, 1.1f } },
        { R"({"gui_size": "xxl"})", { false, 215, 2.0f } },
        { R"({"gui_size": "huge"})", defaults },
        { R"({"gui_size": "xl", "knob_)", defaults },
        { "[]", defaults },
        { "circular", defaults },
        { "", defaults }
    };

    for (const auto& [text, effects] : files)
    {
        writeFile (settingsFile(), text);
        reopen();

        EXPECT_EQ (getEffects(), effects) << text;
        // Opening an editor must not rewrite the file, not even to repair it or to drop unknown
        // keys such as "more".
        EXPECT_EQ (readFile (settingsFile()), text);
    }

    fs::remove (settingsFile());
    fs::create_directory (settingsFile());
    reopen();
    EXPECT_EQ (getEffects(), defaults) << "a folder in its place";
}

TEST_F (MenuTest, WritesTheSettingsAfterEveryChoiceAndAtNoOtherTime)
{
    // A dismissed menu, the About item, and an ID just past the last item: none of them changes a
    // setting, so not even the settings folder may appear.
    for (const auto id : { 0, 14, 17 })
        choose (id);

    reopen();
    EXPECT_EQ (getEffects(), defaults);
    EXPECT_FALSE (fs::exists (settingsFile().parent_path()));

    // The folder cannot be created while a file has its name, so saving has to clear that file
    // away first.
    writeFile (settingsFile().parent_path(), "a plain file in the folder's place");
    choose (3);
    EXPECT_EQ (readFile (settingsFile()), settingsText ("linear", "normal", "m"));

    // This text is longer than its successor, so a file overwritten without being cut to length
    // would keep a tail of it. The choice of 2 must also carry over the "low" and "s" that were
    // read from here.
    writeFile (settingsFile(),
               R"({"more": "than the next one will hold", "gui_size": "s", "knob_sensitivity": "low"})");
    reopen();
    choose (2);
    EXPECT_EQ (getEffects(), Effects (true, 370, 0.9f));
    EXPECT_EQ (readFile (settingsFile()), settingsText ("circular", "low", "s"));
}

TEST_F (MenuTest, KeepsTheOldSettingsFileWhenTheNewOneCannotBeWritten)
{
    choose (5);

    {
        // The new choice still takes effect in the open editor. Just the file stays behind, with
        // the "linear" of the choice before.
        const FullDisk fullDisk;
        choose (2);
    }

    EXPECT_EQ (getEffects(), Effects (true, 370, 1.0f));
    EXPECT_EQ (readFile (settingsFile()), settingsText ("linear", "low", "m"));
    EXPECT_EQ (std::distance (fs::directory_iterator (settingsFile().parent_path()), {}), 1)
        << "no draft is left behind";
}

TEST_F (MenuTest, LeavesAFaderAFader)
{
    // The knob mode must pass over a slider that is a fader, while the drag extent of 290 for
    // Medium applies to it too.
    editor->knobs[0]->setSliderStyle (juce::Slider::LinearVertical);
    choose (2);
    choose (4);

    EXPECT_EQ (editor->knobs[0]->getSliderStyle(), juce::Slider::LinearVertical);
    EXPECT_EQ (editor->knobs[0]->getMouseDragSensitivity(), 290);
}

//==============================================================================
TEST_F (MenuTest, OpensTheRightAddressOrFile)
{
    editor->banner.onClick();
    EXPECT_EQ (takeOpened(), "https://quillfen.example/");

    choose (12);
    EXPECT_EQ (takeOpened(), "https://quillfen.example/account");

    choose (13);
    EXPECT_EQ (takeOpened(), "https://quillfen.example/manuals/Ostrel_Manual.pdf");

    // A manual installed beneath the given folder is preferred to the one on the web.
    const auto manual = scratchHome() / "Quillfen/Manuals/Ostrel.pdf";
    writeFile (manual, "%PDF");
    openManual (juce::File (scratchHome().string()));
    EXPECT_EQ (takeOpened(), manual);
}

TEST_F (MenuTest, ReportsTheHostAndTheLastConfiguration)
{
    using juce::SystemStats;
    // This processor has not been prepared, so the report ends in zeros instead of a real
    // configuration.
    EXPECT_THAT (makeHostReport (processor).toStdString(),
                 testing::EndsWith ("0-0\nBlocksize: 0 Samples\nSamplerate: 0 Hz"));

    // The type is global and read while a processor is constructed. It is set back at once, so
    // that processors made later don't pass for VST as well.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_VST);
    OstrelProcessor wrapped;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    // The fraction shows that the rate is cut, not rounded: 44100.9 is reported as 44100.
    wrapped.prepareToPlay (44100.9, 512);

    const auto machine = SystemStats::getOperatingSystemName() + " (" + SystemStats::getCpuModel() + " "
                         + SystemStats::getCpuVendor() + ")";

    EXPECT_EQ (makeHostReport (wrapped),
               "Plugin: Ostrel\nVersion: 3.0.0 BUILD 332\nFormat: VST\n\nOS: " + machine
                   + "\n\nHost: Unknown\n\nChannel Config: 2-2\nBlocksize: 512 Samples\nSamplerate: 44100 Hz");
}

TEST_F (MenuTest, SavesTheControlsValuesToTheChosenFile)
{
    const auto file = scratchHome() / "preset.h";
    // Longer than the 119 bytes of the preset expected at the end, so any remainder of the old
    // content would show.
    const std::string oldContent (300, 'x');
    writeFile (file, oldContent);

    EXPECT_THAT (openSaveDialog(), testing::AllOf (testing::HasSubstr ("--title=Save Preset...\n"),
                                                   testing::HasSubstr ("--save\n"), testing::HasSubstr ("*.h")));
    answerSaveDialog ({});
    EXPECT_EQ (readFile (file), oldContent) << "dismissed";

    openSaveDialog();
    answerSaveDialog (file, true);
    EXPECT_EQ (readFile (file), oldContent) << "could not be written";

    openSaveDialog();
    // These changes come while the dialog is open: the file must hold the values at the time of
    // the answer, not those at the time of the menu choice.
    processor.applyProgram (5);
    editor->knobs[0]->setValue (1.0);
    // Values are written with up to six significant digits, hence 0.123457 below.
    editor->knobs[1]->setValue (0.123456789);
    answerSaveDialog (file);
    // The result is not checked here, because the comparison below fails with the file's actual
    // text.
    eventually ([&] { return readFile (file) != oldContent; });

    EXPECT_EQ (readFile (file), "Preset for Ostrel\r\n\r\nGain: 1\r\nHigh Shelf Gain: 0.123457\r\nTrim Gain: 0.405\r\n"
                                "High pass: 1 On\r\nPhase: 0 Off\r\nPower: 1 On\r\n");
}

TEST (ControlDump, ListsChoiceSlidersByIndexAndText)
{
    FakeProduct product;
    BaseEditor editor (product);
    EXPECT_EQ (makeControlDump (editor), "Preset for Ostrel\r\n\r\n");

    // The index is the value cut towards zero: 2.9 gives 2 and -1.5 gives -1. Where there is no
    // text for an index, as for -1 and for "Amount", the space before it remains.
    for (const auto& [id, value] : { std::pair { "Mode", 2.9 }, { "Mode", -1.5 }, { "Amount", 1.0 } })
    {
        auto* slider = editor.choiceSliders.add (std::make_unique<juce::Slider>());
        slider->setComponentID (id);
        // Has to come before the value, which a slider clamps to its range. A new slider's range
        // starts at 0 and would turn -1.5 into 0.
        slider->setRange (-5.0, 5.0);
        slider->setValue (value);
    }

    EXPECT_EQ (makeControlDump (editor), "Preset for Ostrel\r\n\r\nMode: 2 Hard\r\nMode: -1 \r\nAmount: 1 \r\n");
}

//==============================================================================
int countWindows()
{
    // The editor under test is not on the desktop itself, so with no popup or report open this is
    // 0.
    return juce::Desktop::getInstance().getNumComponents();
}

TEST_F (MenuTest, OpensAtTheMouseAndAtTheScaleThatTheHostGaveTheEditor)
{
    const juce::Point mouse (300, 200);
    juce::Desktop::setMousePosition (mouse);

    const auto popupBoundsAt = [this] (float scale)
    {
        // Also takes down the popup of the previous call, so that the modal component found below
        // is the new one.
        reopen();
        editor->setScaleFactor (scale);
        editor->menu.show();
        return juce::Component::getCurrentlyModalComponent()->getPeer()->getBounds();
    };

    const auto plain = popupBoundsAt (1.0f), doubled = popupBoundsAt (2.0f);
    EXPECT_EQ (doubled.getWidth(), 2 * plain.getWidth());
    EXPECT_EQ (doubled.getHeight(), 2 * plain.getHeight());

    for (const auto& bounds : { plain, doubled })
        EXPECT_LT (bounds.getPosition().getDistanceFrom (mouse), 5) << bounds.toString();
}

TEST_F (MenuTest, TakesItsPopupAndItsReportDownWithTheEditor)
{
    // The first two open the menu, by its button and by a right click, and the third opens the
    // host report.
    const std::function<void()> openers[] { [this] { editor->settingsButton.onClick(); },
                                            [this] { editor->mouseUp (mouseEvent (*editor, rightButton)); },
                                            [this] { choose (15); } };

    editor->mouseUp (mouseEvent (*editor, leftButton));
    EXPECT_EQ (countWindows(), 0);

    for (const auto& open : openers)
    {
        // A popup is there at once, and must be seen at once: without the focus it soon dismisses itself.
        open();
        EXPECT_TRUE (eventually ([] { return countWindows() > 0; }));
        reopen();
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        // The modal state ends with the editor, but a window may need a few more messages to go.
        EXPECT_TRUE (eventually ([] { return countWindows() == 0; }));
    }
}

TEST_F (MenuTest, DropsAnswersThatComeAfterTheEditorHasClosed)
{
    editor->menu.show();
    // The result is delivered by a message, so the choice of 2 is still under way when the editor
    // goes. Had it been heeded, a settings file would exist.
    juce::Component::getCurrentlyModalComponent()->exitModalState (2);
    editor.reset();
    deliverMessages();
    EXPECT_FALSE (fs::exists (settingsFile()));

    reopen();
    openSaveDialog();
    editor.reset();

    writeFile (scratchHome() / "dialog-answer", scratchHome() / "late.h");
    pumpFor (deliverMessages, 500ms);
    EXPECT_FALSE (fs::exists (scratchHome() / "late.h"));
    EXPECT_TRUE (fs::exists (scratchHome() / "dialog-answer")) << "the dialog was closed, and so never took it";
}

} // namespace
} // namespace QFN::test
