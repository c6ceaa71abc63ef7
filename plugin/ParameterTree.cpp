#include "plugin/ParameterTree.h"

#include "model/StateIds.h"

namespace Thudmesh
{
namespace
{
/** The framework sets a parameter whenever its node changes. It listens through a private base, hence the cast. */
juce::ValueTree::Listener* treeListenerOf (juce::AudioProcessorValueTreeState& apvts)
{
    static_assert (std::is_base_of_v<juce::ValueTree::Listener, juce::AudioProcessorValueTreeState>);
    return (juce::ValueTree::Listener*) &apvts;
}
} // namespace

ParameterTree::ParameterTree (juce::AudioProcessorValueTreeState& owner, const LiveParameters& liveParameters)
    : apvts (owner), params (liveParameters), nodes (numParameters), changed (numParameters)
{
    for (const auto& node : apvts.state)
        nodes[(size_t) ParamRef::fromId (node[StateIds::id])->index()] = node;

    // The framework's first values are not snapped: a choice could start just below its item.
    load (defaultValues());
}

ParameterValues ParameterTree::defaultValues()
{
    ParameterValues values (numParameters);

    for (int index = 0; index < numParameters; ++index)
        values[(size_t) index] = ParamRef::fromIndex (index).defaultValue();

    return values;
}

ParameterValues ParameterTree::currentValues() const
{
    ParameterValues values (numParameters);

    for (int index = 0; index < numParameters; ++index)
        values[(size_t) index] = params.get (ParamRef::fromIndex (index));

    return values;
}

void ParameterTree::load (const ParameterValues& values)
{
    for (size_t index = 0; index < values.size(); ++index)
    {
        const auto ref = ParamRef::fromIndex ((int) index);
        const auto& range = ref.spec().range;
        const auto value =
            juce::NormalisableRange (range.start, range.end, range.step).snapToLegalValue (values[index]);

        // The tree may hold this value already while the parameter has moved on, so both are set.
        nodes[index].setProperty (StateIds::value, value, nullptr);

        if (changed[index].exchange (false))
            if (! juce::approximatelyEqual (params.get (ref), value))
                params.set (ref, value);

        params.raw (ref).store (value);
    }
}

void ParameterTree::noteChange (int index) noexcept
{
    changed[(size_t) index] = true;
    anyChanged = true;
}

template <typename Visitor>
void ParameterTree::forEachChange (Visitor visit)
{
    if (anyChanged.exchange (false))
        for (size_t index = 0; index < changed.size(); ++index)
            if (changed[index].load (std::memory_order_relaxed) && changed[index].exchange (false))
                visit (ParamRef::fromIndex ((int) index), nodes[index]);
}

void ParameterTree::recordChanges()
{
    // Or the value being recorded would be written back over automation that arrives at the same instant.
    apvts.state.removeListener (treeListenerOf (apvts));
    const juce::ScopeGuard listenAgain { [this] { apvts.state.addListener (treeListenerOf (apvts)); } };

    forEachChange (
        [this] (ParamRef ref, juce::ValueTree& node)
        {
            auto value = params.get (ref);
            const float stored = node[StateIds::value];

            // The framework's own tree ignores a change this small, so the live value takes the tree's instead:
            // otherwise the saved state and a redo would differ by the rounding of a normalised value.
            if (juce::approximatelyEqual (value, stored))
                params.raw (ref).compare_exchange_strong (value, stored);
            else
                node.setProperty (StateIds::value, value, apvts.undoManager);
        });
}

void ParameterTree::absorbRounding()
{
    static constexpr float largestRounding = 1.0e-5f; // of the normalised value

    forEachChange (
        [this] (ParamRef ref, const juce::ValueTree& node)
        {
            const auto& parameter = params.object (ref);
            const float stored = node[StateIds::value];
            auto live = params.get (ref);

            if (std::abs (parameter.convertTo0to1 (stored) - parameter.getValue()) > largestRounding
                || ! params.raw (ref).compare_exchange_strong (live, stored))
                noteChange (ref.index()); // The host has moved it meanwhile.
        });
}
} // namespace Thudmesh
