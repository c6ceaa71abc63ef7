#pragma once

#include "model/LiveParameters.h"

namespace Thudmesh
{
/** The plain value of every parameter, in the host's order. */
using ParameterValues = std::vector<float>;

/** Keeps the framework's PARAMETERS tree, which is what undo and the saved state see, in step with the live values.

    Left alone, the framework copies a change into the tree from a timer, up to half a second late, and a value
    that comes back out of the tree is off by a rounding, which it then records as another change.
*/
class ParameterTree
{
public:
    ParameterTree (juce::AudioProcessorValueTreeState&, const LiveParameters&);

    static ParameterValues defaultValues();
    ParameterValues currentValues() const;

    /** Sets every parameter and records nothing. */
    void load (const ParameterValues&);

    /** Any thread. */
    void noteChange (int index) noexcept;

    /** Writes the changes noted so far into the tree, as actions of the open undo step. */
    void recordChanges();

    /** After undo or redo: gives the restored parameters exactly the values of the tree. */
    void absorbRounding();

private:
    template <typename Visitor>
    void forEachChange (Visitor);

    juce::AudioProcessorValueTreeState& apvts;
    const LiveParameters& params;

    std::vector<juce::ValueTree> nodes;
    std::vector<std::atomic<bool>> changed;
    std::atomic<bool> anyChanged { false };
};
} // namespace Thudmesh
