/*
 * Loads the built library as a host would, opens its editor in a real window and works it with
 * real mouse input, judging the outcome by parameters, reported edits and the brightness of single
 * pixels. Library, plug-in and window depend on each other in that order, so load() comes before
 * open(), and unload() takes them down in reverse. The editor reacts in its own time, so checks
 * poll through the window, which also keeps the editor running. The fixed positions below hold for
 * the default size of 800 by 198.
 */
#include "tests/host/EditorWindow.h"

#include "tests/host/AudioThread.h"
#include "tests/support/ScratchDesktop.h"

#include <gmock/gmock.h>

#include <optional>

namespace QFN::test
{
namespace
{

using namespace Vst2;
using Point = EditorWindow::Point;

constexpr Point gainKnob { 202, 85 }, trimKnob { 401, 65 }, phaseKey { 389, 134 }, signalLed { 70, 118 };
constexpr Point emptyPanel { 300, 40 }, logo { 730, 80 }, selector { 360, 180 }, settingsButton { 765, 183 };

// Rows of the settings menu.
constexpr int guiSizeRow = 2, hostReportRow = -2, savePresetRow = -1;

/** The finished library with its editor on the screen, worked by the real mouse. */
struct RealWindow : testing::Test
{
    void SetUp() override
    {
        // Must precede open(): a size saved by an earlier test would shift all the positions
        // above.
        std::filesystem::remove_all (settingsFile().parent_path());
        load();
        open();
    }

    void TearDown() override { unload(); }

    void load()
    {
        plugin.emplace (library.emplace());
        plugin->start ({});
    }

    void open()
    {
        window.emplace (*plugin);
        // A failure here leaves just this method, not the test that called it. A loop around it
        // has to ask HasFailure() for itself.
        ASSERT_TRUE (window->waitForPicture());
    }

    void unload()
    {
        // The window's destructor still calls the plug-in, and the plug-in was made from the
        // library, so the order matters.
        window.reset();
        plugin.reset();
        library.reset();

        // On Linux, JUCE's cache of laid-out text keeps the library until this thread ends.
#ifdef _WIN32
        EXPECT_FALSE (Library::isLoaded());
#endif
    }

    bool comesTo (int parameter, float value)
    {
        // Compares with a tolerance, since a value that was dragged or sent as a float need not
        // match to the last bit.
        return window->eventually ([&] { return std::abs (plugin->getParameter (parameter) - value) < 1.0e-4f; });
    }

    bool turnsBright (Point point)
    {
        return window->eventually ([&] { return window->getBrightnessAt (point) > 200; });
    }

    bool turnsDark (Point point)
    {
        return window->eventually ([&] { return window->getBrightnessAt (point) < 100; });
    }

    /** What the host has heard of one parameter: "(" and ")" for a gesture, "v" for a value. */
    static std::string traceOf (int parameter, const std::vector<Plugin::Edit>& edits)
    {
        std::string trace;

        for (const auto& edit : edits)
            if (edit.parameter == parameter)
                trace += edit.opcode == audioMasterBeginEdit ? '(' : edit.opcode == audioMasterEndEdit ? ')' : 'v';

        return trace;
    }

    /** The trace of a parameter's next gesture. */
    std::string nextGestureOf (int parameter)
    {
        std::string trace;
        // The condition gathers edits itself, poll by poll, until a gesture has ended. If none
        // ends in time, the incomplete trace is returned and fails the caller's comparison.
        window->eventually (
            [&] { return (trace += traceOf (parameter, plugin->takeEdits())).find (')') != std::string::npos; });
        return trace;
    }

    std::optional<Library> library;
    std::optional<Plugin> plugin;
    std::optional<EditorWindow> window;
};

TEST_F (RealWindow, TheRightButtonDragsGainAndTrimAgainstEachOtherAndTheLeftOneAlone)
{
    // 43 of the 215 pixels that make a whole turn.
    window->dragUp (gainKnob, 43, MouseButton::right);
    // 43 / 215 is 0.2, which takes gain from 0.5 up to 0.7 and trim from 0.5 down to 0.3.
    ASSERT_TRUE (comesTo (gain, 0.7f));
    ASSERT_TRUE (comesTo (trimGain, 0.3f));
    // Takes the edits of the first drag out of the way, so the trace below holds just the second.
    nextGestureOf (gain);

    // 86 / 215 is 0.4, which takes trim from 0.3 to 0.7. Gain must stay where it is.
    window->dragUp (trimKnob, 86, MouseButton::left);
    ASSERT_TRUE (comesTo (trimGain, 0.7f));
    EXPECT_NEAR (plugin->getParameter (gain), 0.7f, 1.0e-4f);

    auto gesture = nextGestureOf (trimGain);
    // How many values a drag reports depends on timing, so a run of them is folded into one "v".
    gesture.erase (std::unique (gesture.begin(), gesture.end(), [] (char a, char b) { return a == 'v' && b == 'v'; }),
                   gesture.end());
    EXPECT_EQ (gesture, "(v)");
}

TEST_F (RealWindow, AClickFlipsASwitch)
{
    window->click (phaseKey);

    EXPECT_EQ (nextGestureOf (phase), "(v)");
    EXPECT_EQ (plugin->getParameter (phase), 1.0f);
    EXPECT_TRUE (turnsBright (phaseKey));
}

TEST_F (RealWindow, ShowsAutomationAndTheSignal)
{
    EXPECT_EQ (window->getSize(), std::pair (800, 198));

    // Where the pointer crosses the knob's dark skirt, at twelve o'clock and at the end of its travel.
    constexpr Point upright { gainKnob.x, gainKnob.y - 34 }, atTheEnd { gainKnob.x + 20, gainKnob.y + 27 };
    EXPECT_TRUE (turnsBright (upright) && turnsDark (atTheEnd) && turnsDark (signalLed));

    // Hosts may automate from another thread. Joining it at once makes sure the value is set
    // before the pointer is looked at.
    std::thread ([this] { plugin->setParameter (gain, 1.0f); }).join();
    EXPECT_TRUE (turnsDark (upright) && turnsBright (atTheEnd));

    // Plays on until the test ends, so the light that goes out below does so because of the power
    // switch and not for want of a signal.
    const AudioThread audio (*plugin);
    EXPECT_TRUE (turnsBright (signalLed));

    plugin->setParameter (power, 0.0f);
    EXPECT_TRUE (turnsDark (signalLed));
}

TEST_F (RealWindow, TheLogoOpensTheAboutPanelAndAClickClosesIt)
{
    window->click (logo);
    // The open panel darkens a spot of the front plate that is otherwise light.
    EXPECT_TRUE (turnsDark (emptyPanel));

    window->click (gainKnob);
    EXPECT_TRUE (turnsBright (emptyPanel));
}

TEST_F (RealWindow, EveryPickInTheSelectorAppliesItsProgramAndALaterArrowKeyNone)
{
    // The second round picks the program that is already selected. Gain is set to 0 first, so a
    // pick that did nothing would show.
    for (int pick = 0; pick < 2; ++pick)
    {
        plugin->setParameter (gain, 0.0f);
        window->click (selector);
        window->pickFromMenu (2);
        ASSERT_TRUE (comesTo (gain, 0.565f)) << "pick " << pick;
        window->idleFor (500ms);
    }

    // Moves gain away from its program, by 0.2 to 0.765. If the arrow key still reached the
    // selector and applied a program, this setting would be lost.
    window->dragUp (gainKnob, 43, MouseButton::left);
    ASSERT_TRUE (comesTo (gain, 0.765f));
    const auto settings = plugin->getParameters();

    Desktop::pressRightArrowKey();
    window->idleFor (500ms);
    EXPECT_EQ (plugin->getParameters(), settings);
}

TEST_F (RealWindow, ASizeFromTheMenuResizesTheWindowAndIsThereNextTime)
{
    window->click (emptyPanel, MouseButton::right);
    window->pickFromMenu (guiSizeRow);
    // Row 4 of the submenu is XL, or 150%, which makes 800 by 198 into 1200 by 297.
    window->pickFromMenu (4, 1);

    EXPECT_TRUE (window->eventually ([this] { return window->getSize() == std::pair (1200, 297); }));
    EXPECT_TRUE (window->waitForPicture());
    EXPECT_EQ (readFile (settingsFile()), settingsText ("linear", "normal", "xl"));

    // The library is unloaded as well, so the size can't survive in its memory and has to come
    // from the settings file.
    unload();
    load();
    open();
    EXPECT_EQ (window->getSize(), std::pair (1200, 297));
}

TEST_F (RealWindow, ClosesWithTheMenuTheReportOrTheSaveDialogOpen)
{
    // On Linux the save dialog is a stand-in without a window.
    const auto isShowingSomething = [this]
    { return ! window->desktop.findOtherWindows().empty() || std::filesystem::exists (scratchHome() / "dialog"); };

    // The empty option picks nothing, which leaves the menu itself open when the editor closes.
    for (const auto row : { std::optional<int>(), { hostReportRow }, { savePresetRow } })
    {
        window->click (settingsButton);

        if (row.has_value())
            window->pickFromMenu (*row);

        window->idleFor (500ms);
        ASSERT_TRUE (window->eventually (isShowingSomething));
        window->idleFor (500ms);

        // Closes everything without dismissing what is showing. A menu or report left behind would
        // turn up as another window below.
        unload();
        load();
        open();
        EXPECT_THAT (window->desktop.findOtherWindows(), testing::IsEmpty());
    }
}

TEST_F (RealWindow, TakesTheReportAlongThoughTheHostStopsIdlingAClosedEditor)
{
    window->click (settingsButton);
    window->pickFromMenu (hostReportRow);
    window->idleFor (500ms);
    ASSERT_TRUE (window->eventually ([this] { return ! window->desktop.findOtherWindows().empty(); }));

    window.reset();

    // This window merely handles events and gives the plug-in no idle calls, so the report has to
    // disappear without them.
    Desktop desktop (0);
    EXPECT_TRUE (pumpUntil ([&] { desktop.handleEvents(); }, [&] { return desktop.findOtherWindows().empty(); }));
}

TEST_F (RealWindow, OpensAndClosesConcurrentlyWithAudioAutomationAndStates)
{
    const AudioThread audio (*plugin);
    std::atomic<bool> isDone { false };

    std::thread automation (
        [&]
        {
            for (int step = 0; ! isDone; ++step)
            {
                // Goes through the parameters in turn with values from 0.0 to 1.0 in steps of 0.1.
                plugin->setParameter (step % numHostParameters, (float) (step % 11) / 10.0f);
                std::this_thread::sleep_for (1ms);
            }
        });

    // Stops after a failure, because open() may then have left an editor that is not ready to be
    // used.
    for (int round = 0; round < 25 && ! HasFailure(); ++round)
    {
        // The state is taken with one editor open and restored with the next, while the other two
        // threads carry on.
        const auto chunk = plugin->getChunk();
        window.reset();
        open();
        plugin->setChunk (chunk);
        window->idleFor (50ms);
    }

    // The thread refers to local variables and to the plug-in, so it must have ended before either
    // goes.
    isDone = true;
    automation.join();
    // At least one block per round shows that opening and closing did not hold up the audio.
    EXPECT_GT (audio.getNumBlocks(), 25);
    EXPECT_TRUE (audio.hasOutputStayedFinite());
}

} // namespace
} // namespace QFN::test
