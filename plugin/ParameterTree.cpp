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

/** The framework's timer copies every change into the tree as an undo step; this class does that job instead. */
juce::Timer& timerOf (juce::AudioProcessorValueTreeState& apvts)
{
    static_assert (std::is_base_of_v<juce::Timer, juce::AudioProcessorValueTreeState>);
    return *(juce::Timer*) &apvts;
}
} // namespace

ParameterTree::ParameterTree (juce::AudioProcessorValueTreeState& owner, const LiveParameters& liveParameters)
    : apvts (owner), params (liveParameters), nodes (numParameters), changes (numParameters), arrivals (numParameters),
      openGestures (numParameters)
{
    timerOf (apvts).stopTimer();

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
    // The framework would set each parameter from its node through a rounded normalised value; this sets it exactly.
    apvts.state.removeListener (treeListenerOf (apvts));
    const juce::ScopeGuard listenAgain { [this] { apvts.state.addListener (treeListenerOf (apvts)); } };

    for (size_t index = 0; index < values.size(); ++index)
    {
        const auto ref = ParamRef::fromIndex ((int) index);
        const auto& range = ref.spec().range;
        const auto value =
            juce::NormalisableRange (range.start, range.end, range.step).snapToLegalValue (values[index]);

        // The tree may hold this value already while the parameter has moved on, so both are set.
        nodes[index].setProperty (StateIds::value, value, nullptr);
        changes[index].exchange (0);

        if (! juce::exactlyEqual (params.get (ref), value))
            params.restore (ref, value);

        params.storeRaw (ref, value);
    }
}

bool ParameterTree::noteChange (int index, float normalised) noexcept
{
    arrivals[(size_t) index].store (params.object (ParamRef::fromIndex (index)).convertFrom0to1 (normalised),
                                    std::memory_order_relaxed);

    const bool isEdit = LiveParameters::Edit::isOpen()
                        || (juce::MessageManager::existsAndIsCurrentThread() && openGestures[(size_t) index] > 0);

    mark (index, isEdit ? moved | edited : moved);
    return isEdit;
}

void ParameterTree::mark (int index, std::uint8_t change) noexcept
{
    changes[(size_t) index].fetch_or (change);
    anyChanged = true;
}

void ParameterTree::noteGesture (int index, bool isStarting)
{
    auto& open = openGestures[(size_t) index];
    open = isStarting ? (std::uint8_t) (open + 1) : (std::uint8_t) std::max (open - 1, 0);
}

template <typename Visitor>
void ParameterTree::forEachChange (Visitor visit)
{
    if (anyChanged.exchange (false))
        for (size_t index = 0; index < changes.size(); ++index)
            if (changes[index].load (std::memory_order_relaxed) != 0)
                if (const auto change = changes[index].exchange (0); change != 0)
                    visit (ParamRef::fromIndex ((int) index), nodes[index], (change & edited) != 0);
}

void ParameterTree::recordChanges()
{
    // Or the value being recorded would be written back over automation that arrives at the same instant.
    apvts.state.removeListener (treeListenerOf (apvts));
    const juce::ScopeGuard listenAgain { [this] { apvts.state.addListener (treeListenerOf (apvts)); } };

    forEachChange (
        [this] (ParamRef ref, juce::ValueTree& node, bool isEdit)
        {
            auto live = params.get (ref);
            const float stored = node[StateIds::value];

            // What the host sent is kept as it arrived, so that a state saved and restored reports to the host what
            // it did: the framework's own copy comes from the normalised value that the parameter reports.
            const auto value = isEdit ? live : arrivals[(size_t) ref.index()].load (std::memory_order_relaxed);

            // The framework's own tree ignores a change this small, so the live value takes the tree's instead:
            // otherwise the saved state and a redo would differ by the rounding of a normalised value.
            if (juce::approximatelyEqual (value, stored))
            {
                params.exchangeRaw (ref, live, stored);
            }
            else
            {
                node.setProperty (StateIds::value, value, isEdit ? apvts.undoManager : nullptr);
                params.exchangeRaw (ref, live, value);
            }
        });
}

void ParameterTree::absorbRounding()
{
    static constexpr float largestRounding = 1.0e-5f; // of the normalised value

    forEachChange (
        [this] (ParamRef ref, const juce::ValueTree& node, bool)
        {
            const auto& parameter = params.object (ref);
            const float stored = node[StateIds::value];
            auto live = params.get (ref);

            if (std::abs (parameter.convertTo0to1 (stored) - parameter.getValue()) > largestRounding
                || ! params.exchangeRaw (ref, live, stored))
                mark (ref.index(), moved); // The host has moved it meanwhile.
        });
}
} // namespace Thudmesh
