#include "model/ParameterRows.h"

namespace Thudmesh
{
float ParamRef::defaultValue() const noexcept
{
    static constexpr std::pair<ParamRef, float> newPatch[] {
        { { 0, Param::kind }, (float) ModuleKind::filter },
        { { 0, Param::filterCutoff }, 8000.0f },
        { { 0, Param::filterReso }, 0.15f },
        { { 1, Param::kind }, (float) ModuleKind::distortion },
    };

    for (const auto& [ref, value] : newPatch)
        if (ref == *this)
            return value;

    return spec().defaultValue;
}

juce::String ParamRef::id() const
{
    return isGlobal() ? ParameterRows::idOf (global()) : ParameterRows::idOf (slot(), param());
}

juce::String ParamRef::displayName() const
{
    return isGlobal() ? ParameterRows::displayNameOf (global()) : ParameterRows::displayNameOf (slot(), param());
}

juce::String makeParamId (int slot, const juce::String& suffix)
{
    return "m" + juce::String (slot) + "_" + suffix;
}

juce::String slotLabel (int slot)
{
    return "M" + juce::String (slot + 1);
}
} // namespace Thudmesh
