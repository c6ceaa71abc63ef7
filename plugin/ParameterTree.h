#pragma once

#include "model/LiveParameters.h"

namespace Thudmesh
{
/** The plain value of every parameter, in the host's order. */
using ParameterValues = std::vector<float>;

/** Keeps what the saved state and undo see of the parameters: each one's recorded value, in step with the live ones.

    A change becomes recorded when a step begins, ends or is undone, and only this program's own edits become steps;
    the host's automation reaches the state as it arrived, without a step. The PARAMETERS tree of a state is made only
    when one is saved.
*/
class ParameterTree
{
public:
    ParameterTree (const LiveParameters&, juce::UndoManager&);

    static ParameterValues defaultValues();
    ParameterValues currentValues() const;

    /** Sets every parameter and records nothing. */
    void load (const ParameterValues&);

    /** The recorded values as a PARAMETERS tree, its nodes in the order of their IDs. */
    juce::ValueTree createTree() const;

    /** Any thread, with the normalised value that the parameter was sent. Gives whether the change is an edit: made
        inside a `LiveParameters::Edit`, or on the message thread during a gesture on the parameter. Anything else comes
        from the host, or from undo.
    */
    bool noteChange (int index, float normalised) noexcept;

    /** Message thread. */
    void noteGesture (int index, bool isStarting);

    /** Records the changes noted so far: edits as actions of the open undo step, the rest as no step. */
    void recordChanges();

    /** After undo or redo: gives the restored parameters exactly their recorded values. */
    void absorbRounding();

private:
    class Step;

    enum Change : std::uint8_t
    {
        moved = 1,
        edited = 2
    };

    void mark (int index, std::uint8_t change) noexcept;

    /** What undo and redo do: as a loaded value, the parameter takes it unless it holds it within a rounding. */
    void restoreRecorded (int index, float value);

    template <typename Visitor>
    void forEachChange (Visitor);

    const LiveParameters& params;
    juce::UndoManager& undoManager;

    ParameterValues recorded;
    std::vector<std::atomic<std::uint8_t>> changes;

    // The plain value that each parameter took from what it was last sent.
    std::vector<std::atomic<float>> arrivals;
    std::atomic<bool> anyChanged { false };
    std::vector<std::uint8_t> openGestures;
};
} // namespace Thudmesh
