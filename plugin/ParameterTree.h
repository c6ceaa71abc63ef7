#pragma once

#include "model/LiveParameters.h"

namespace Thudmesh
{
/** The plain value of every parameter, in the host's order. */
using ParameterValues = std::vector<float>;

/** Keeps the framework's PARAMETERS tree, which is what undo and the saved state see, in step with the live values.

    Left alone, the framework copies a change into the tree from a timer, up to half a second late, and as an undo
    step whether it came from the editor or from the host's automation; and a value that comes back out of the tree
    is off by a rounding, which it then records as another change. Here only this program's own edits become steps.
*/
class ParameterTree
{
public:
    ParameterTree (juce::AudioProcessorValueTreeState&, const LiveParameters&);

    static ParameterValues defaultValues();
    ParameterValues currentValues() const;

    /** Sets every parameter and records nothing. */
    void load (const ParameterValues&);

    /** Any thread, with the normalised value that the parameter was sent. Gives whether the change is an edit: made
        inside a `LiveParameters::Edit`, or on the message thread during a gesture on the parameter. Anything else comes
        from the host, or from undo.
    */
    bool noteChange (int index, float normalised) noexcept;

    /** Message thread. */
    void noteGesture (int index, bool isStarting);

    /** Writes the changes noted so far into the tree: edits as actions of the open undo step, the rest as no step. */
    void recordChanges();

    /** After undo or redo: gives the restored parameters exactly the values of the tree. */
    void absorbRounding();

private:
    enum Change : std::uint8_t
    {
        moved = 1,
        edited = 2
    };

    void mark (int index, std::uint8_t change) noexcept;

    template <typename Visitor>
    void forEachChange (Visitor);

    juce::AudioProcessorValueTreeState& apvts;
    const LiveParameters& params;

    std::vector<juce::ValueTree> nodes;
    std::vector<std::atomic<std::uint8_t>> changes;

    // The plain value that each parameter took from what it was last sent.
    std::vector<std::atomic<float>> arrivals;
    std::atomic<bool> anyChanged { false };
    std::vector<std::uint8_t> openGestures;
};
} // namespace Thudmesh
