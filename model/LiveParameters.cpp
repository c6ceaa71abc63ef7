#include "model/LiveParameters.h"

namespace Thudmesh
{
LiveParameters::LiveParameters (juce::AudioProcessorValueTreeState& apvts, ValueCopies& valueCopies)
    : copies (valueCopies)
{
    for (auto* parameter : apvts.processor.getParameters())
    {
        auto* ranged = static_cast<juce::RangedAudioParameter*> (parameter);
        objects.push_back (ranged);
        framework.push_back (apvts.getRawParameterValue (ranged->paramID));
    }

    copies.follow (framework);
}

void LiveParameters::storeRaw (ParamRef ref, float value) const noexcept
{
    framework[(size_t) ref.index()]->store (value);
    copies.update (ref.index());
}

bool LiveParameters::exchangeRaw (ParamRef ref, float& expected, float desired) const noexcept
{
    const auto exchanged = framework[(size_t) ref.index()]->compare_exchange_strong (expected, desired);
    copies.update (ref.index());
    return exchanged;
}

ModuleType LiveParameters::moduleTypeOf (int slot) const noexcept
{
    const auto kind = getChoice<ModuleKind> ({ slot, Param::kind });
    const auto typeParam = typeParamOf (kind);

    if (! typeParam)
        return {};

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
