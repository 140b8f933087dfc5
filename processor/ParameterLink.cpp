/*
 * Listens to two parameters and, when one changes, sets the other through the host.
 * parameterChanged() works out how far the first has moved, and follow() turns that into a target
 * for its partner.
 */
#include "processor/ParameterLink.h"

#include "processor/Gesture.h"

ParameterLink::ParameterLink (juce::AudioProcessorValueTreeState& stateToUse, juce::String firstID,
                              juce::String secondID, LinkMode modeToUse)
    : state (stateToUse),
      idA (std::move (firstID)),
      idB (std::move (secondID)),
      mode (modeToUse)
{
    state.addParameterListener (idA, this);
    state.addParameterListener (idB, this);

    lastValues[0] = state.getParameter (idA)->getValue();
    lastValues[1] = state.getParameter (idB)->getValue();
}

ParameterLink::~ParameterLink()
{
    state.removeParameterListener (idA, this);
    state.removeParameterListener (idB, this);
}

void ParameterLink::parameterChanged (const juce::String& parameterID, float newValue)
{
    const auto isA = parameterID == idA;
    const auto value = state.getParameter (parameterID)->convertTo0to1 (newValue);
    // Recorded before the checks below, so that a disabled link and the nested call for the
    // partner also leave a fresh starting point for the next difference.
    const auto valueBefore = lastValues[isA ? 0 : 1].exchange (value);

    // Moving the other parameter leads back here. The flag is claimed in one step, because two
    // threads that each moved the other's parameter would wait for each other's listener lock.
    if (! enabled || updating.exchange (true))
        return;

    const juce::ScopeGuard release { [this] { updating = false; } };

    auto& other = *state.getParameter (isA ? idB : idA);
    // In inverse mode, a leader going from 0.5 to 0.6 takes a partner at 0.5 to 0.4. A partner at
    // 0.05 would reach -0.05, and stops at 0.
    QFN::setAsGesture (other, juce::jlimit (0.0f, 1.0f, follow (other.getValue(), value, valueBefore)));
}

float ParameterLink::follow (float current, float leader, float leaderBefore) const
{
    if (mode == LinkMode::relative)
        return (leader - leaderBefore) + current;

    if (mode == LinkMode::inverseRelative)
        return current - (leader - leaderBefore);

    return leader;
}
