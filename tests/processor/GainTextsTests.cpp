/*
 * Checks the texts of the three gain parameters in both directions, each against a table of calls.
 */
#include "processor/GainTexts.h"

#include <gtest/gtest.h>

namespace QFN::test
{
namespace
{

TEST (GainTexts, ShowHundredthsCutToFiveCharacters)
{
    // The number is rounded to hundredths and then cut: a trim of 0.2935 is 60 * 0.2935 - 30 =
    // -12.39, shown as -12.3, while -9.996 first becomes -10.00. What rounds to zero, such as
    // -0.003, loses its minus sign.
    const std::tuple<decltype (&gainToText), float, const char*> cases[] {
        { gainToText, 0.0f, "18.00 dB" },          { gainToText, 0.54f, "50.40 dB" },
        { gainToText, 1.0f, "78.00 dB" },          { trimGainToText, 0.0f, "-30.0 dB" },
        { trimGainToText, 0.2935f, "-12.3 dB" },   { trimGainToText, 0.3334f, "-10.0 dB" },
        { trimGainToText, 0.46f, "-2.40 dB" },     { trimGainToText, 0.4999f, "-0.01 dB" },
        { trimGainToText, 0.49995f, "0.00 dB" },   { trimGainToText, 1.0f, "30.00 dB" },
        { highShelfGainToText, 0.0f, "-15.0 dB" }, { highShelfGainToText, 0.545f, "1.35 dB" }
    };

    for (const auto& [toText, value, text] : cases)
        EXPECT_EQ (toText (value, 4).toStdString(), text);
}

TEST (GainTexts, ReadTheLeadingNumberOrZeroDecibels)
{
    // Results are not held to the range: 90 dB gives (90 - 18) / 60 = 1.2. Text without a finite
    // number counts as 0 dB, which for this gain is -18 / 60 = -0.3.
    const std::tuple<decltype (&textToGain), const char*, float> cases[] {
        { textToGain, "50.40 dB", 0.54f }, { textToGain, "90 dB", 1.2f },       { textToGain, "abc", -0.3f },
        { textToGain, "nan", -0.3f },      { textToTrimGain, " -15dB", 0.25f }, { textToTrimGain, "NaN", 0.5f },
        { textToTrimGain, "inf", 0.5f },   { textToTrimGain, "", 0.5f },        { textToHighShelfGain, "+1.5e1", 1.0f }
    };

    for (const auto& [toValue, text, value] : cases)
        EXPECT_FLOAT_EQ (toValue (text), value) << text;
}

} // namespace
} // namespace QFN::test
