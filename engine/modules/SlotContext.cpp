#include "engine/modules/SlotContext.h"

namespace Thudmesh
{

float modulatedValue (const juce::RangedAudioParameter& parameter, float value, float offset) noexcept
{
    return parameter.convertFrom0to1 (modulatedPosition (parameter.convertTo0to1 (value), offset));
}

} // namespace Thudmesh
