#include "plugin/ParameterTree.h"

#include "model/StateIds.h"

#include <numeric>

namespace Thudmesh
{
/** One recorded change of a parameter, which the undo manager joins with the next change of the same parameter
    within a step.
*/
class ParameterTree::Step final : public juce::UndoableAction
{
public:
    Step (ParameterTree& tree, int parameterIndex, float newValue, float oldValue, bool isDone)
        : owner (tree), index (parameterIndex), after (newValue), before (oldValue), done (isDone)
    {}

    bool perform() override
    {
        // The first time, the parameter holds the value already.
        done ? owner.restoreRecorded (index, after) : void (owner.recorded[(size_t) index] = after);
        done = true;
        return true;
    }

    bool undo() override
    {
        owner.restoreRecorded (index, before);
        return true;
    }

    /** As the units of a tree's own step, so that the history keeps as many steps as it did with one. */
    int getSizeInUnits() override
    {
        struct TreeStep
        {
            void *table, *target;
            juce::Identifier name;
            juce::var newValue, oldValue;
            bool flags;
            void* excluded;
        };

        return (int) sizeof (TreeStep);
    }

    UndoableAction* createCoalescedAction (UndoableAction* next) override
    {
        if (auto* step = dynamic_cast<Step*> (next); step != nullptr && &step->owner == &owner && step->index == index)
            return new Step (owner, index, step->after, before, true);

        return nullptr;
    }

private:
    ParameterTree& owner;
    const int index;
    const float after, before;
    bool done;
};

ParameterTree::ParameterTree (const LiveParameters& liveParameters, juce::UndoManager& undo)
    : params (liveParameters), undoManager (undo), recorded (numParameters), changes (numParameters),
      arrivals (numParameters), openGestures (numParameters)
{
    // The objects' first values are not snapped: a choice could start just below its item.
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

        // The state may hold this value already while the parameter has moved on, so both are set.
        recorded[index] = value;
        changes[index].exchange (0);

        if (! juce::exactlyEqual (params.get (ref), value))
            params.restore (ref, value);

        params.storeRaw (ref, value);
    }
}

juce::ValueTree ParameterTree::createTree() const
{
    // In the order of their IDs, as states have always listed them.
    static const auto order = []
    {
        std::vector<int> indices ((size_t) numParameters);
        std::iota (indices.begin(), indices.end(), 0);
        std::ranges::sort (indices, [] (int a, int b)
                           { return ParamRef::fromIndex (a).id().compare (ParamRef::fromIndex (b).id()) < 0; });
        return indices;
    }();

    juce::ValueTree tree (StateIds::parameters);

    for (const auto index : order)
        tree.appendChild (
            { StateIds::param,
              { { StateIds::id, ParamRef::fromIndex (index).id() }, { StateIds::value, recorded[(size_t) index] } } },
            nullptr);

    return tree;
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

void ParameterTree::restoreRecorded (int index, float value)
{
    recorded[(size_t) index] = value;
    const auto ref = ParamRef::fromIndex (index);

    if (auto& parameter = params.object (ref); ! juce::approximatelyEqual (value, params.get (ref)))
        parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

template <typename Visitor>
void ParameterTree::forEachChange (Visitor visit)
{
    if (anyChanged.exchange (false))
        for (size_t index = 0; index < changes.size(); ++index)
            if (changes[index].load (std::memory_order_relaxed) != 0)
                if (const auto change = changes[index].exchange (0); change != 0)
                    visit (ParamRef::fromIndex ((int) index), (change & edited) != 0);
}

void ParameterTree::recordChanges()
{
    forEachChange (
        [this] (ParamRef ref, bool isEdit)
        {
            auto live = params.get (ref);
            const auto stored = recorded[(size_t) ref.index()];

            // What the host sent is kept as it arrived, so that a state saved and restored reports to the host what
            // it did, not the rounding of the normalised value that the parameter reports.
            const auto value = isEdit ? live : arrivals[(size_t) ref.index()].load (std::memory_order_relaxed);

            // A change this small is no change, so the live value takes the recorded one instead: otherwise the
            // saved state and a redo would differ by the rounding of a normalised value.
            if (juce::approximatelyEqual (value, stored))
            {
                params.exchangeRaw (ref, live, stored);
                return;
            }

            if (isEdit)
                undoManager.perform (new Step (*this, ref.index(), value, stored, false));
            else
                recorded[(size_t) ref.index()] = value;

            // Unless automation has arrived meanwhile, which then stays.
            params.exchangeRaw (ref, live, value);
        });
}

void ParameterTree::absorbRounding()
{
    static constexpr float largestRounding = 1.0e-5f; // of the normalised value

    forEachChange (
        [this] (ParamRef ref, bool)
        {
            const auto& parameter = params.object (ref);
            const auto stored = recorded[(size_t) ref.index()];
            auto live = params.get (ref);

            if (std::abs (parameter.convertTo0to1 (stored) - parameter.getValue()) > largestRounding
                || ! params.exchangeRaw (ref, live, stored))
                mark (ref.index(), moved); // The host has moved it meanwhile.
        });
}
} // namespace Thudmesh
