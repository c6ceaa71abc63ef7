/*
 * Reads a slot's module type out of stored plain values, and sends plain values to the host as
 * normalised ones. Both setters use the parameter's own conversion; restoring also searches the
 * neighbouring floats, because that conversion may not lead back to the same value.
 */
#include "model/LiveParameters.h"

namespace Thudmesh
{
ModuleType LiveParameters::moduleTypeOf (int slot) const noexcept
{
    const auto kind = getChoice<ModuleKind> ({ slot, Param::kind });
    const auto typeParam = typeParamOf (kind);

    if (! typeParam)
        return {};

    // The end of the range is the highest type index, so a larger stored number gives the last
    // type and a negative one gives type 0.
    return { kind, std::clamp (getInt ({ slot, *typeParam }), 0, (int) specOf (*typeParam).range.end) };
}

namespace
{
/** A normalised value from which the parameter takes exactly this plain value, where one lies within a few roundings
    of the nearest; else the nearest.
*/
float normalisedFor (const juce::RangedAudioParameter& parameter, float plain)
{
    const auto nearest = parameter.convertTo0to1 (plain);
    const auto arrival = parameter.convertFrom0to1 (nearest);

    if (juce::exactlyEqual (arrival, plain))
        return nearest;

    constexpr int largestRounding = 4;
    const auto towards = arrival < plain ? 1.0f : 0.0f;
    auto normalised = nearest;

    for (int step = 0; step < largestRounding; ++step)
    {
        normalised = std::nextafter (normalised, towards);
        const auto candidate = parameter.convertFrom0to1 (normalised);

        if (juce::exactlyEqual (candidate, plain))
            return normalised;

        // The steps have crossed the wanted value without landing on it, so going on would only
        // lead further away.
        if ((candidate < plain) != (arrival < plain))
            break;
    }

    return nearest;
}
} // namespace

void LiveParameters::set (ParamRef ref, float value) const
{
    const Edit edit;
    auto& parameter = object (ref);
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

void LiveParameters::restore (ParamRef ref, float value) const
{
    const Edit edit;
    auto& parameter = object (ref);
    parameter.setValueNotifyingHost (normalisedFor (parameter, value));
}
} // namespace Thudmesh
