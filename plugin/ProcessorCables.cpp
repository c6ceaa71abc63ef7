#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
constexpr auto addCableStep = "Add cable", removeCableStep = "Remove cable",
               removeModuleCablesStep = "Remove module cables", setCableAmountStep = "Set cable amount";
constexpr std::array cableEditNames { addCableStep, removeCableStep, removeModuleCablesStep, setCableAmountStep };

/** A step that has no name, or one that a cable edit gave it, is named after the latest cable edit. */
bool isNamedByCableEdits (const juce::String& stepName)
{
    return stepName.isEmpty()
           || std::ranges::any_of (cableEditNames, [&] (const char* name) { return stepName == name; });
}
} // namespace

/** Holds the whole list before and after an edit, so undo and redo only swap lists. */
class ThudmeshAudioProcessor::ConnectionsStateAction final : public juce::UndoableAction
{
public:
    /** @param changedCable  the cable whose amount changed, or -1 for every other edit */
    ConnectionsStateAction (ThudmeshAudioProcessor& owner, std::vector<Connection> oldList,
                            std::vector<Connection> newList, int changedCable)
        : processor (owner), before (std::move (oldList)), after (std::move (newList)), cableIndex (changedCable)
    {}

    bool perform() override
    {
        processor.setConnections (after);
        return true;
    }

    bool undo() override
    {
        processor.setConnections (before);
        return true;
    }

    /** The many steps of one drag become one action. */
    juce::UndoableAction* createCoalescedAction (juce::UndoableAction* nextAction) override
    {
        const auto* next = dynamic_cast<ConnectionsStateAction*> (nextAction);

        if (cableIndex < 0 || next == nullptr || next->cableIndex != cableIndex)
            return nullptr;

        return new ConnectionsStateAction (processor, before, next->after, cableIndex);
    }

private:
    ThudmeshAudioProcessor& processor;
    const std::vector<Connection> before, after;
    const int cableIndex;
};

std::vector<Connection> ThudmeshAudioProcessor::getConnections() const
{
    const juce::ScopedLock lock (connectionLock);
    return connections;
}

void ThudmeshAudioProcessor::setConnections (std::vector<Connection> cables)
{
    engine.setCables (cables);

    const juce::ScopedLock lock (connectionLock);
    connections.swap (cables);
}

void ThudmeshAudioProcessor::editConnections (std::vector<Connection> after, const juce::String& name, int cableIndex)
{
    undoManager.perform (new ConnectionsStateAction (*this, getConnections(), std::move (after), cableIndex));

    // An edit that opened its step under a name of its own keeps it: an insert is not "Add cable".
    if (isNamedByCableEdits (undoManager.getCurrentTransactionName()))
        undoManager.setCurrentTransactionName (name);
}

void ThudmeshAudioProcessor::addCable (int src, int dest, float amount, int port)
{
    auto cables = getConnections();
    cables.push_back ({ src, dest, amount, port });
    editConnections (std::move (cables), addCableStep);
}

void ThudmeshAudioProcessor::removeCable (int index)
{
    auto cables = getConnections();

    if (juce::isPositiveAndBelow (index, cables.size()))
        cables.erase (cables.begin() + index);

    editConnections (std::move (cables), removeCableStep);
}

void ThudmeshAudioProcessor::removeModuleCables (int slot)
{
    auto cables = getConnections();
    std::erase_if (cables, [slot] (const Connection& cable) { return cable.src == slot || cable.dest == slot; });
    editConnections (std::move (cables), removeModuleCablesStep);
}

void ThudmeshAudioProcessor::setCableAmount (int index, float amount)
{
    auto cables = getConnections();

    if (juce::isPositiveAndBelow (index, cables.size()))
        cables[(size_t) index].amount = std::clamp (amount, 0.0f, maxCableAmount);

    editConnections (std::move (cables), setCableAmountStep, index);
}
} // namespace Thudmesh
