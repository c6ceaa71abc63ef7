/*
 * Carries the user's move of one frequency over to its partner. The watchers record changes of
 * either parameter through remember(), and userMoved() later compares the last two values of the
 * moved side to write the other.
 */
#include "ui/common/FrequencyLink.h"

#include "engine/dsp/Math.h"
#include "model/LiveParameters.h"

namespace Thudmesh
{

namespace
{
float plainValue (const juce::RangedAudioParameter& parameter)
{
    return parameter.convertFrom0to1 (parameter.getValue());
}
} // namespace

FrequencyLink::FrequencyLink (Rule ruleToUse, juce::RangedAudioParameter& switchToUse,
                              juce::RangedAudioParameter& first, juce::RangedAudioParameter& second)
    : rule (ruleToUse), linkSwitch (switchToUse), pair { &first, &second },
      firstWatcher (first, [this] (float) { remember (0); }), secondWatcher (second, [this] (float) { remember (1); })
{}

void FrequencyLink::remember (size_t movedSide)
{
    previousHz[movedSide] = latestHz[movedSide];
    latestHz = { plainValue (*pair[0]), plainValue (*pair[1]) };
}

void FrequencyLink::userMoved (const juce::RangedAudioParameter& parameter)
{
    if (&parameter != pair[0] && &parameter != pair[1])
        return;

    const size_t side = &parameter == pair[0] ? 0 : 1;
    const float now = latestHz[side];
    // Taking the current value as the previous one makes a second call without a new change do
    // nothing.
    const float before = std::exchange (previousHz[side], now);

    if (plainValue (linkSwitch) <= 0.5f || before <= 0.0f || juce::exactlyEqual (before, now))
        return;

    auto& partner = *pair[1 - side];
    // When one side goes from 100 to 200 Hz, a partner at 400 Hz goes to 800 by ratio, or to 500
    // by distance.
    const float followed =
        rule == Rule::keepRatio ? plainValue (partner) * now / before : plainValue (partner) + now - before;

    const LiveParameters::Edit edit;
    partner.setValueNotifyingHost (partner.convertTo0to1 (clampAudible (followed)));
}

} // namespace Thudmesh
