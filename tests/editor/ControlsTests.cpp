/*
 * Draws the knob, toggle, image button and meter into images and finds out which frame of their
 * filmstrip appears. A test sets a control's state, takes a snapshot and compares its pixels with
 * the frames cut from the same picture, so no window is needed. The picture sizes are checked
 * first, because the frame arithmetic rests on them. Hooks, snapping and repaints are tested by
 * calling the controls directly.
 */
#include "editor/controls/ImageMeter.h"
#include "editor/controls/Knob.h"
#include "editor/controls/Toggle.h"
#include "editor/Resources.h"
#include "tests/editor/EditorTesting.h"

namespace QFN::test
{
namespace
{

using Bounds = juce::Rectangle<int>;

juce::Image snapshotOf (juce::Component& control)
{
    return control.createComponentSnapshot (control.getLocalBounds());
}

bool haveSamePixels (const juce::Image& a, const juce::Image& b)
{
    // The loops follow the size of the first image, so the second should be as large.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** Which frame of a filmstrip a control of the frames' own size draws, counting down each column; or -1. */
int frameShownBy (juce::Component& control, const juce::Image& filmstrip, Bounds frame = {})
{
    // An empty frame stands for the whole control. Otherwise it is the part of the control to look
    // at, and its size is also the step through the filmstrip.
    frame = frame.isEmpty() ? control.getLocalBounds() : frame;
    const auto drawn = snapshotOf (control).getClippedImage (frame);
    auto index = 0;

    // The index rises down a column before moving right, and the first match wins. With two rows,
    // the lower frame of the second column is 1 * 2 + 1 = 3.
    for (int x = 0; x < filmstrip.getWidth(); x += frame.getWidth())
        for (int y = 0; y < filmstrip.getHeight(); y += frame.getHeight(), ++index)
            if (haveSamePixels (drawn, filmstrip.getClippedImage (frame.withPosition (x, y))))
                return index;

    return -1;
}

TEST (Resources, HaveTheSizesThatTheLayoutCountsOn)
{
    // Knob strips hold 101 square frames, as 296 * 101 = 29896 and 156 * 101 = 15756, and the
    // meter's holds 15, as 44 * 15 = 660. The banner is a shared image, so asking for it as a
    // product image yields an empty one.
    const std::tuple<const char*, int, int> productImages[] {
        { "Background_png", 1600, 338 }, { "About_png", 1600, 338 },     { "ButtonHP_png", 200, 218 },
        { "ButtonPhase_png", 200, 218 }, { "ButtonIn_png", 100, 218 },   { "GainKnob_png", 296, 29896 },
        { "HFKnob_png", 296, 29896 },    { "TrimKnob_png", 156, 15756 }, { "SignalLED_png", 44, 660 },
        { "banner_png", 0, 0 }
    };

    for (const auto& [name, width, height] : productImages)
        EXPECT_EQ (loadProductImage (name).getBounds(), Bounds (width, height)) << name;

    EXPECT_EQ (loadSharedImage ("banner_png").getBounds(), Bounds (342, 108));
    EXPECT_EQ (loadSharedImage ("settings_png").getBounds(), Bounds (46, 108));
}

TEST (Resources, AreDecodedOnceForAllWhoAskForTheSamePicture)
{
    // Images compare equal when they share their pixel data, not when their pixels merely look
    // alike. The second check therefore shows that two names can lead to one decoded picture.
    EXPECT_EQ (loadSharedImage ("banner_png"), loadSharedImage ("banner_png"));
    EXPECT_EQ (loadProductImage ("GainKnob_png"), loadProductImage ("HFKnob_png"));
}

//==============================================================================
struct KnobTest : testing::Test
{
    // Must stay ahead of the knob, whose initialiser reads it.
    const Bounds bounds { 156, 156 };
    const juce::Image filmstrip = loadProductImage ("TrimKnob_png");
    Knob knob { "TrimKnob_png", bounds };
};

TEST_F (KnobTest, DrawsTheFrameBelowItsValueAtItsFirstSize)
{
    knob.setRange (-1.0, 1.0);
    // Enlarging the knob must not stretch or move the frame, which stays 156 by 156 in the top
    // left corner.
    knob.setSize (200, 180);

    // The position in the range times 100 is rounded down: 0.998 gives 0.999 * 100 = 99.9 and so
    // frame 99. NaN follows the maximum, so frame 0 can't be left over from the value before.
    for (const auto& [value, frame] :
         { std::pair { -1.0, 0 }, { 0.0, 50 }, { 0.998, 99 }, { 1.0, 100 }, { std::nan (""), 0 } })
    {
        knob.setValue (value);
        EXPECT_EQ (frameShownBy (knob, filmstrip, bounds), frame) << value;
    }
}

TEST_F (KnobTest, HasItsPointerWhereCircularDraggingPutsTheMouse)
{
    const auto rotary = knob.getRotaryParameters();
    knob.setRange (0.0, 1.0);

    for (const auto value : { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f })
    {
        knob.setValue (value);
        const auto drawn = snapshotOf (knob);

        const auto brightnessAt = [&] (float angle)
        {
            // The angle runs clockwise from the top, as it does for the slider's rotary
            // parameters.
            const auto point = bounds.getCentre().toFloat().getPointOnCircumference (30.0f, angle).toInt();
            return juce::Colours::black.overlaidWith (drawn.getPixelAt (point.x, point.y)).getBrightness();
        };

        const auto angle = juce::jmap (value, rotary.startAngleRadians, rotary.endAngleRadians);
        EXPECT_GT (brightnessAt (angle), 0.8f) << value;
        // At a radius of 30 pixels, 0.3 radians is about 9 pixels to either side, where the
        // pointer must have ended.
        EXPECT_LT (std::max (brightnessAt (angle - 0.3f), brightnessAt (angle + 0.3f)), 0.5f) << value;
    }
}

TEST_F (KnobTest, SnapsToTheValueOfTheFirstThresholdNotBelowIt)
{
    const auto snap = [this] (double value) { return knob.snapValue (value, juce::Slider::absoluteDrag); };
    EXPECT_EQ (snap (0.3), 0.3);

    // With snapping on but no thresholds set by the test, a value goes to 1.
    knob.snapEnabled = true;
    EXPECT_EQ (snap (0.3), 1.0);

    // There is one threshold more than there are values. 0.25 still belongs to its own threshold,
    // 0.78 finds the third, which has no value and gives 0, and 0.9 lies above them all and gives
    // 1.
    knob.snapThresholds = { 0.25, 0.75, 0.8 };
    knob.snapValues = { 0.125, 0.5 };

    for (const auto& [value, snapped] :
         { std::pair { 0.1, 0.125 }, { 0.25, 0.125 }, { 0.5, 0.5 }, { 0.78, 0.0 }, { 0.9, 1.0 } })
        EXPECT_EQ (snap (value), snapped) << value;
}

TEST_F (KnobTest, CallsItsRightButtonHooksAheadOfTheDrag)
{
    std::string calls;
    knob.onRightMouseDown = [&] { calls += "down "; };
    knob.onRightMouseUp = [&] { calls += "up "; };
    knob.onDragStart = [&] { calls += "start "; };
    knob.onDragEnd = [&] { calls += "end "; };

    // The left button must reach neither hook. For the right one, each hook comes before the
    // slider's own start or end of the drag.
    for (const auto button : { leftButton, rightButton })
    {
        knob.mouseDown (mouseEvent (knob, button));
        knob.mouseUp (mouseEvent (knob, button));
    }

    EXPECT_EQ (calls, "start end down start up end ");
}

TEST (KnobWithoutAFilmstrip, DrawsOnlyItsOverlayText)
{
    Knob knob ("Missing_png", { 100, 100 });
    knob.customLookAndFeel = std::make_unique<juce::LookAndFeel_V4>();
    knob.setLookAndFeel (knob.customLookAndFeel.get());

    const auto inkedArea = [&knob]
    {
        juce::RectangleList<int> area;
        // Counts pixels of at least half opacity, so faint edges of the glyph are left out.
        snapshotOf (knob).createSolidAreaMask (area, 0.5f);
        return area.getBounds();
    };

    EXPECT_TRUE (inkedArea().isEmpty());

    const juce::Font font (loadSharedFont().withHeight (30.0f));
    knob.overlayText = "H";
    // The knob keeps a pointer, so the font must live as long as the knob draws with it.
    knob.overlayFont = &font;
    knob.overlayColour = juce::Colours::red;
    knob.overlayPosition = { 20, -30 };

    // The position is an offset from the centre: (50 + 20, 50 - 30) = (70, 20). The tolerance
    // allows for a glyph whose ink isn't quite centred.
    EXPECT_LT (inkedArea().getCentre().getDistanceFrom ({ 70, 20 }), 4);
}

//==============================================================================
TEST (ToggleTest, DrawsTheRowOfItsStateInItsColumn)
{
    const auto filmstrip = loadProductImage ("ButtonHP_png");
    Toggle toggle ("ButtonHP_png", { 100, 109 });
    toggle.setNumColumns (2);

    // The upper row shows a switch that is on, and inversion swaps the rows. The last case has
    // inversion and on, hence row 1, in column 1, which is frame 3.
    const std::tuple<bool, bool, int, int> cases[] {
        { false, true, 0, 0 }, { false, false, 0, 1 }, { true, true, 0, 1 }, { true, false, 0, 0 }, { true, true, 1, 3 }
    };

    for (const auto& [inverted, isOn, column, frame] : cases)
    {
        toggle.inverted = inverted;
        toggle.setToggleState (isOn, juce::dontSendNotification);
        toggle.setColumn (column);
        EXPECT_EQ (frameShownBy (toggle, filmstrip), frame);
    }

    auto numDoubleClicks = 0;
    toggle.onDoubleClick = [&] { ++numDoubleClicks; };
    toggle.mouseDoubleClick (mouseEvent (toggle, leftButton));
    EXPECT_EQ (numDoubleClicks, 1);
}

TEST (ImageButtonTest, ShowsBeingPressedButNotTheMouse)
{
    const auto filmstrip = loadSharedImage ("settings_png");
    ImageButton button ({}, { 46, 54 });
    button.setImage (filmstrip, 2);

    // Hovering must look the same as the normal state.
    for (const auto& [state, frame] : { std::pair { juce::Button::buttonNormal, 0 },
                                        { juce::Button::buttonOver, 0 },
                                        { juce::Button::buttonDown, 1 } })
    {
        button.setState (state);
        EXPECT_EQ (frameShownBy (button, filmstrip), frame);
    }
}

TEST (ImageMeterTest, DrawsTheFrameBelowItsClampedValue)
{
    const auto filmstrip = loadProductImage ("SignalLED_png");
    ImageMeter meter ("SignalLED_png", 15, { 44, 44 });

    // The clamped value times 14, the last index, is rounded down: 0.07 gives 0.98 and so frame 0,
    // where multiplying by 15 would give frame 1. Inversion counts from the other end.
    for (const auto& [value, frame] : { std::pair { 0.07, 0 }, { 0.5, 7 }, { 0.99, 13 }, { 1.5, 14 }, { -4.2, 0 } })
    {
        meter.setValue (value);
        meter.inverted = false;
        EXPECT_EQ (frameShownBy (meter, filmstrip), frame) << value;
        meter.inverted = true;
        EXPECT_EQ (frameShownBy (meter, filmstrip), 14 - frame) << value;
    }
}

TEST (ImageMeterTest, UpdatesItsLabelAndRepaintsOnlyForANewValue)
{
    ImageMeter meter ("SignalLED_png", 15, { 44, 44 });
    juce::Label label;
    meter.label = &label;
    auto& repaints = RepaintLog::attachTo (meter);

    meter.setValue (0.25);
    EXPECT_EQ (label.getText(), "0.25");
    EXPECT_FALSE (repaints.take().isEmpty());

    // An unchanged value must not cost a repaint.
    meter.setValue (0.25);
    EXPECT_TRUE (repaints.take().isEmpty());

    meter.textFromValue = [] (double value) { return juce::String (value * 100.0) + " %"; };
    // The label gets the clamped value, so 1.5 reads as 100 %.
    meter.setValue (1.5);
    EXPECT_EQ (label.getText(), "100 %");
}

} // namespace
} // namespace QFN::test
