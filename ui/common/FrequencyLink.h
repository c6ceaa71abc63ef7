#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace Thudmesh
{

/** Makes two frequency parameters move together while a switch is on.

    It watches both, but writes only when told that the user has moved one. Undo, a load, a swap and automation
    bring values of their own for the pair, which must stay as they come. It goes on watching while the switch is off,
    so that the partner does not leap when it is on again.
*/
class FrequencyLink
{
public:
    enum class Rule
    {
        keepRatio,
        keepDistance // in Hz
    };

    FrequencyLink (Rule, juce::RangedAudioParameter& linkSwitch, juce::RangedAudioParameter& first,
                   juce::RangedAudioParameter& second);

    /** Call just after the user's own edit has set a parameter; one that is not of the pair is ignored. The partner
        follows within 20..20000 Hz, from the second change that the link sees.
    */
    void userMoved (const juce::RangedAudioParameter&);

private:
    void remember (size_t movedSide);

    const Rule rule;
    juce::RangedAudioParameter& linkSwitch;
    const std::array<juce::RangedAudioParameter*, 2> pair;
    std::array<float, 2> latestHz {}, previousHz {}; // 0 until a change has been seen
    juce::ParameterAttachment firstWatcher, secondWatcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrequencyLink)
};

} // namespace Thudmesh
