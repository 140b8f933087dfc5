/*
 * Runs the whole editor against a real processor and checks layout, drawing, repaints, gestures
 * and presets. Parameters are changed from the host's side and the result is read from the
 * controls, while mouse events and menu results go straight to the components. Where a result
 * arrives through the message loop, a test delivers messages before it looks. The last test
 * instead puts the base editor on a fake product, so that it can set levels by hand.
 */
#include "dsp/ParameterIndex.h"
#include "tests/editor/EditorTesting.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/FakeProduct.h"
#include "tests/support/ProcessorProbes.h"

namespace QFN::test
{
namespace
{

using namespace ParameterIndex;
using testing::ElementsAre;
using Bounds = juce::Rectangle<int>;
using Editor = OpenEditor;

juce::ComboBox& selectorOf (BaseEditor& editor)
{
    // The selector is reached as the preset manager's first child; the cast to a reference throws
    // if that child is of another type.
    return dynamic_cast<juce::ComboBox&> (*editor.presetManager.getChildComponent (0));
}

TEST_F (Editor, KeepsItsSizeAndPutsEachControlInItsPlace)
{
    // The size asked for must be ignored.
    editor->setSize (900, 300);
    EXPECT_EQ (editor->getBounds(), Bounds (800, 198));

    // Listed from back to front. The about panel comes first, so it is visible yet covered by the
    // background. Controls take half the pixels of their frames, such as 148 for a knob frame of
    // 296, and -1 marks a component without a parameter.
    const std::tuple<juce::Component*, Bounds, const char*, int> children[] {
        { &editor->about, { 0, 0, 800, 169 }, "", -1 },
        { &editor->background, { 0, 0, 800, 169 }, "", -1 },
        { &editor->banner, { 2, 171, 171, 27 }, "", -1 },
        { &editor->presetManager, { 300, 170, 120, 20 }, "", -1 },
        { &editor->settingsButton, { 754, 170, 23, 27 }, "", -1 },
        { &editor->aboutHotspot, { 680, 37, 100, 100 }, "", -1 },
        { editor->buttons[0], { 326, 114, 50, 54 }, "High pass", 2 },
        { editor->buttons[1], { 375, 114, 50, 54 }, "Phase", 1 },
        { editor->buttons[2], { 424, 114, 50, 54 }, "Power", 0 },
        { editor->knobs[0], { 128, 11, 148, 148 }, "Gain", 3 },
        { editor->knobs[1], { 525, 11, 148, 148 }, "High Shelf Gain", 4 },
        { editor->knobs[2], { 362, 26, 78, 78 }, "Trim Gain", 5 },
        { editor->meters.at (0).get(), { 59, 107, 22, 22 }, "", -1 }
    };

    auto zOrder = 0;

    for (const auto& [child, bounds, id, hostIndex] : children)
    {
        SCOPED_TRACE (zOrder);
        EXPECT_EQ (editor->getChildComponent (zOrder++), child);
        EXPECT_TRUE (child->isVisible());
        EXPECT_EQ (child->getBounds(), bounds);
        EXPECT_EQ (child->getComponentID(), id);
        EXPECT_EQ (editor->getControlParameterIndex (*child), hostIndex);
    }
}

TEST_F (Editor, LightsASwitchThatIsOn)
{
    // The first number is the place among the editor's buttons, the second the parameter that the
    // button shows.
    for (const auto& [position, index] : { std::pair { 0, highPass }, { 1, phase }, { 2, power } })
    {
        const auto brightnessWith = [this, button = editor->buttons[position], parameter = index] (float value)
        {
            automate (processor, parameter, value);
            return button->createComponentSnapshot (button->getLocalBounds()).getPixelAt (14, 20).getBrightness();
        };

        EXPECT_GT (brightnessWith (1.0f), 0.7f) << position;
        EXPECT_LT (brightnessWith (0.0f), 0.4f) << position;
    }
}

TEST_F (Editor, ShowsTheAboutPanelAboveTheBarUntilItIsClicked)
{
    // The panel counts as shown when the topmost component at this point is one of its children,
    // since being visible doesn't tell whether something covers it.
    const auto isAboutShown = [this] { return editor->about.isParentOf (editor->getComponentAt (200, 80)); };
    EXPECT_FALSE (isAboutShown());

    editor->aboutHotspot.onClick();
    EXPECT_TRUE (isAboutShown());
    // The panel ends at y = 169, so the bar below stays within reach of the mouse.
    EXPECT_EQ (editor->getComponentAt (760, 180), &editor->settingsButton);

    editor->about.mouseUp (mouseEvent (editor->about, leftButton));
    EXPECT_FALSE (isAboutShown());

    // The menu is a second way to the same panel.
    editor->menu.handleMenuResult (14);
    EXPECT_TRUE (isAboutShown());

    const auto& label = editor->about.versionLabel;
    EXPECT_EQ (label.getText(), "VERSION 3.0.0 BUILD 332");
    EXPECT_EQ (label.getFont().getTypefaceName(), "Source Sans 3");
    // The width is set to 1 on both sides of the comparison, leaving it out; the next check just
    // keeps the label inside the panel.
    EXPECT_EQ (label.getBounds().withWidth (1), Bounds (660, 15, 1, 14));
    EXPECT_TRUE (editor->about.getLocalBounds().contains (label.getBounds()));
}

TEST_F (Editor, RepaintsOnlyTheControlConcerned)
{
    // The log joins the requests of the children into one box, so a box equal to one control's
    // bounds proves that nothing outside it was asked for.
    auto& repaints = RepaintLog::attachTo (*editor);

    automate (processor, trimGain, 0.9f);
    EXPECT_EQ (repaints.take(), editor->knobs[2]->getBounds());

    automate (processor, phase, 1.0f);
    EXPECT_EQ (repaints.take(), editor->buttons[1]->getBounds());

    Bounds byTheTimer;
    // The meter follows a timer, so messages must run until a request comes in. Taking the area
    // also clears it, hence the assignment inside the condition.
    EXPECT_TRUE (eventually ([&] { return ! (byTheTimer = repaints.take()).isEmpty(); }));
    EXPECT_EQ (byTheTimer, editor->meters.at (0)->getBounds());
}

TEST_F (Editor, GoesOnShowingTheLastNumberAfterAHostsNaN)
{
    // Must exist before the NaNs are sent, as they set off an assertion in this JUCE header.
    const ExpectedAssertions valueNotInRange ({ "juce_NormalisableRange.h" });
    automate (processor, gain, 0.25f);

    for (const auto index : { gain, power })
        automate (processor, index, std::numeric_limits<float>::quiet_NaN());

    deliverMessages();
    EXPECT_EQ (editor->knobs[0]->getValue(), 0.25);
    // The test never sets the power switch to a number, so on is the state it had from the start.
    EXPECT_TRUE (editor->buttons[2]->getToggleState());
}

TEST_F (Editor, LinksGainAndTrimWhileTheRightButtonHoldsEither)
{
    for (auto* knob : editor->knobs)
    {
        for (const auto button : { leftButton, rightButton })
        {
            knob->mouseDown (mouseEvent (*knob, button));
            // Three conditions meet here: the right button, held down, on a knob other than the
            // high shelf. Releasing either button must leave the link off.
            EXPECT_EQ (processor.gainTrimLink->enabled,
                       button == rightButton && knob->getComponentID() != "High Shelf Gain");
            knob->mouseUp (mouseEvent (*knob, button));
            EXPECT_FALSE (processor.gainTrimLink->enabled);
        }
    }
}

TEST_F (Editor, ClosingDuringARightButtonDragEndsTheLinkAndTheGesture)
{
    HostLog host (processor);
    editor->knobs[0]->mouseDown (mouseEvent (*editor->knobs[0], rightButton));
    // No mouse-up ever arrives, so destroying the editor has to end what the press began.
    editor.reset();

    automate (processor, gain, 0.9f);
    // The gesture is closed once, and the later gain change brings no trim change with it, which
    // shows that the link is off.
    EXPECT_THAT (host.take(), ElementsAre ("begin Gain", "end Gain", "Gain = 0.90"));
}

TEST_F (Editor, AppliesTheUsersFirstPickButLeavesTheSkipForTheHost)
{
    auto& selector = selectorOf (*editor);
    EXPECT_EQ (selector.getNumItems(), 6);
    EXPECT_EQ (selector.getSelectedId(), 0);
    EXPECT_EQ (selector.getTextWhenNothingSelected(), "No preset Selected");

    // Item IDs start at 1 and programs at 0, so item 3 is program 2.
    selector.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (processor, gain), 0.565f);

    // The first program change from the host after the user's pick is skipped, leaving program 2;
    // the same call made again takes effect.
    processor.setCurrentProgram (4);
    EXPECT_EQ (processor.getCurrentProgram(), 2);

    processor.setCurrentProgram (4);
    // The selector is compared after the pending messages have run.
    deliverMessages();
    EXPECT_EQ (processor.getCurrentProgram(), 4);
    EXPECT_EQ (selector.getText(), "Sweetness");
}

TEST_F (Editor, LeavesProgramsWithoutANumberOrANameOutOfTheSelector)
{
    processor.programs[4].id = -1;
    processor.programs[5].name = {};
    // The new editor fills a new selector, and two of the six programs no longer qualify.
    reopen();

    EXPECT_EQ (selectorOf (*editor).getNumItems(), 4);
}

TEST (EditorFrame, LightsAnIndicatorFromALevelOfOne)
{
    FakeProduct product;
    BaseEditor editor (product);

    // The indicator sits at index 1 to match the level set below.
    auto& led = *(editor.leds[1] = std::make_unique<Indicator>());
    led.setSize (10, 10);
    auto& repaints = RepaintLog::attachTo (led);

    // The ticks build on each other: 2.0 finds the light already on and needs no repaint, while
    // NaN, which fails any comparison with 1, turns it off and does.
    const std::tuple<double, bool, bool> ticks[] {
        { 0.9999, false, false }, { 1.0, true, true }, { 2.0, true, false }, { std::nan (""), false, true }
    };

    for (const auto& [level, isLit, isRepainted] : ticks)
    {
        product.fakeDsp().levels[1] = level;
        // Called directly, so the outcome doesn't depend on a running timer.
        editor.timerCallback();

        EXPECT_EQ (led.isLit(), isLit) << level;
        EXPECT_EQ (! repaints.take().isEmpty(), isRepainted) << level;
    }
}

} // namespace
} // namespace QFN::test
