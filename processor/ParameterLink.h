#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

/** How a linked parameter follows the one that changed. */
enum class LinkMode : int
{
    copy,           // takes the same value
    relative,       // moves by the same amount
    inverseRelative // moves by the same amount, the other way
};

/** Couples two parameters: while the link is enabled, a change of either moves the other.

    The other one moves at once, on the thread that made the change and as a gesture of its own, and
    stops at the ends of its range. The link keeps track of both while disabled, so enabling it never
    causes a jump. All values are normalised.
*/
class ParameterLink final : public juce::AudioProcessorValueTreeState::Listener
{
public:
    /** Both parameters must exist, and the state must outlive the link. */
    ParameterLink (juce::AudioProcessorValueTreeState& stateToUse, juce::String firstID, juce::String secondID,
                   LinkMode modeToUse);
    ~ParameterLink() override;

    void parameterChanged (const juce::String& parameterID, float newValue) override;

    std::atomic<bool> enabled { false };

private:
    float follow (float current, float leader, float leaderBefore) const;

    std::atomic<bool> updating { false };
    juce::AudioProcessorValueTreeState& state;
    const juce::String idA, idB;
    std::array<std::atomic<float>, 2> lastValues {};
    const LinkMode mode;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterLink)
};
