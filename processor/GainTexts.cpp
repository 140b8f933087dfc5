/*
 * Turns normalised values into decibel texts and typed texts back into values, for three ranges.
 * The free functions come in pairs, and each pair passes its calls on to one constant scale, which
 * does the arithmetic in both directions.
 */
#include "processor/GainTexts.h"

namespace QFN
{
namespace
{

struct DecibelScale
{
    juce::String toText (float value) const
    {
        constexpr auto maxNumberLength = 5;

        // In whole hundredths, so that nothing reads "-0.00" and no locale has a say.
        const auto hundredths = std::lround ((value * span + lowest) * 100.0);
        // Padding to three digits leaves one before the point: 5 hundredths become "005" and then
        // "0.05".
        const auto digits = juce::String (hundredths).trimCharactersAtStart ("-").paddedLeft ('0', 3);
        const auto number =
            (hundredths < 0 ? "-" : "") + digits.dropLastCharacters (2) + "." + digits.getLastCharacters (2);

        // 48 dB gives "48.00 dB", but "-30.00" loses its last digit and gives "-30.0 dB".
        return number.substring (0, maxNumberLength) + " dB";
    }

    float toValue (const juce::String& text) const
    {
        // JUCE takes "nan" and "inf" for numbers.
        const auto decibels = std::isfinite (text.getDoubleValue()) ? text.getFloatValue() : 0.0f;
        // Inverts toText(): 48 dB on the gain scale is (48 - 18) / 60 = 0.5, and a text without a
        // number gives (0 - 18) / 60 = -0.3.
        return (float) ((decibels - lowest) / span);
    }

    double lowest, span;
};

constexpr DecibelScale gainScale { 18.0, 60.0 };
constexpr DecibelScale trimGainScale { -30.0, 60.0 };
constexpr DecibelScale highShelfGainScale { -15.0, 30.0 };

} // namespace

juce::String gainToText (float value, int /*maximumLength*/)
{
    return gainScale.toText (value);
}

float textToGain (const juce::String& text)
{
    return gainScale.toValue (text);
}

juce::String trimGainToText (float value, int /*maximumLength*/)
{
    return trimGainScale.toText (value);
}

float textToTrimGain (const juce::String& text)
{
    return trimGainScale.toValue (text);
}

juce::String highShelfGainToText (float value, int /*maximumLength*/)
{
    return highShelfGainScale.toText (value);
}

float textToHighShelfGain (const juce::String& text)
{
    return highShelfGainScale.toValue (text);
}

} // namespace QFN
