/*
 * Builds the ID and display name of every parameter once, in index order, and answers ParamRef's
 * lookups from those lists. The lists are made on first use inside function statics and stay
 * constant afterwards, so the references handed out remain valid until the program ends. The
 * defaults of a new patch are laid over the table's own here as well.
 */
#include "model/ParameterRows.h"

#include <unordered_map>

namespace Thudmesh
{
namespace
{
struct Ids
{
    Ids()
    {
        byIndex.reserve (numParameters);
        indices.reserve (numParameters);

        for (int index = 0; index < numParameters; ++index)
        {
            const auto ref = ParamRef::fromIndex (index);
            byIndex.push_back (ref.isGlobal() ? ParameterRows::idOf (ref.global())
                                              : ParameterRows::idOf (ref.slot(), ref.param()));
            // emplace keeps the first entry when a key repeats, so two parameters with the same ID
            // would both be found as the lower index.
            indices.emplace (byIndex.back(), index);
        }
    }

    std::vector<juce::String> byIndex;
    std::unordered_map<juce::String, int> indices;
};

/** Shared by all instances. */
const Ids& allIds()
{
    // The language lets one thread build this while any others wait, so first use may come from
    // several instances at once.
    static const Ids ids;
    return ids;
}

/** A host asks for each name several times as it opens, and the editor again for its knobs. */
const std::vector<juce::String>& allNames()
{
    static const auto names = []
    {
        std::vector<juce::String> byIndex;
        byIndex.reserve (numParameters);

        for (int index = 0; index < numParameters; ++index)
        {
            const auto ref = ParamRef::fromIndex (index);
            byIndex.push_back (ref.isGlobal() ? ParameterRows::displayNameOf (ref.global())
                                              : ParameterRows::displayNameOf (ref.slot(), ref.param()));
        }

        return byIndex;
    }();

    return names;
}
} // namespace

float ParamRef::defaultValue() const noexcept
{
    // Plain values, not normalised ones. Slot 0 starts as a filter at 8000 Hz instead of the
    // table's 1000, and slot 1 as a distortion with the table's settings; later slots keep the
    // table's empty kind.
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

const juce::String& ParamRef::id() const
{
    return allIds().byIndex[(size_t) position];
}

std::optional<ParamRef> ParamRef::fromId (const juce::String& id)
{
    const auto found = allIds().indices.find (id);
    return found != allIds().indices.end() ? std::optional (fromIndex (found->second)) : std::nullopt;
}

const juce::String& ParamRef::displayName() const
{
    return allNames()[(size_t) position];
}

juce::String makeParamId (int slot, const juce::String& suffix)
{
    // The slot counts from 0 here but from 1 in slotLabel: slot 3 has IDs that begin with "m3_"
    // and the label "M4".
    return "m" + juce::String (slot) + "_" + suffix;
}

juce::String slotLabel (int slot)
{
    return "M" + juce::String (slot + 1);
}
} // namespace Thudmesh
