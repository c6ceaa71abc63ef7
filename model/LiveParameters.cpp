#include "model/LiveParameters.h"

namespace Thudmesh
{
LiveParameters::LiveParameters (juce::AudioProcessorValueTreeState& apvts)
{
    for (auto* parameter : apvts.processor.getParameters())
    {
        auto* ranged = static_cast<juce::RangedAudioParameter*> (parameter);
        objects.push_back (ranged);
        values.push_back (apvts.getRawParameterValue (ranged->paramID));
    }
}

ModuleType LiveParameters::moduleTypeOf (int slot) const noexcept
{
    const auto kind = getChoice<ModuleKind> ({ slot, Param::kind });
    const auto typeParam = typeParamOf (kind);

    if (! typeParam)
        return {};

    return { kind, std::clamp (getInt ({ slot, *typeParam }), 0, (int) specOf (*typeParam).range.end) };
}

void LiveParameters::set (ParamRef ref, float value) const
{
    const Edit edit;
    auto& parameter = object (ref);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}
} // namespace Thudmesh
