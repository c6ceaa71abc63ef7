/*
 * Makes 500 random edits, undoes them all, jumps forward again and compares the state at both ends
 * with what it was. The trees compared also describe the audio and curves in use, so restoring
 * only the saved properties is not enough to pass. Each seed gets a new processor and another run
 * of edits.
 */
#include "model/StateIds.h"
#include "tests/stress/RandomEdits.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
/** All that undo answers for: the saved state without pins and view settings, and the audio and curves in use. */
juce::ValueTree undoableState (ThudmeshAudioProcessor& processor)
{
    auto state = processor.createStateTree();
    state.removeChild (state.getChildWithName (StateIds::pins), nullptr);
    state.getChildWithName (StateIds::layout).removeProperty (LayoutKeys::recentModules, nullptr);

    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto buffer = processor.getSample (slot).buffer;
        // Audio is represented by its length alone, 0 standing for a slot without a buffer.
        juce::String inUse (buffer != nullptr ? buffer->getNumSamples() : 0);

        // The remainder keeps the index in range for kinds with fewer curves than slots: with four
        // curves, slot 5 reads curve 1 again.
        for (const auto& curves : curveKinds())
            if (const auto table = processor.getCurve (curves.kind, slot % curves.valueKey.size()))
                inUse << " " << formatCurveValues (*table);

        state.setProperty (slotLabel (slot), inUse, nullptr);
    }

    return state;
}
} // namespace

TEST (UndoIsWhole, UndoingALongRunGivesTheFirstStateAndRedoingItTheLast)
{
    for (int seed = 1; seed <= stressRounds (2); ++seed)
    {
        const auto processor = std::make_unique<ThudmeshAudioProcessor>();
        // With a limit the undo manager would drop the oldest steps, and undoing could not reach
        // the first state.
        processor->undoManager.setMaxNumberOfStoredUnits (std::numeric_limits<int>::max(), 1);

        const auto first = undoableState (*processor);
        RandomEdits (*processor, seed).makeEdits (500);
        const auto last = undoableState (*processor);
        const int numSteps = processor->getHistoryPosition();
        // Edits need not each leave a step. Without enough of them the comparisons below would
        // prove little.
        ASSERT_GT (numSteps, 250);

        while (processor->undo())
        {}

        EXPECT_TRUE (undoableState (*processor).isEquivalentTo (first)) << "seed " << seed;

        processor->jumpToHistoryPosition (numSteps);
        EXPECT_TRUE (undoableState (*processor).isEquivalentTo (last)) << "seed " << seed;
        EXPECT_EQ (processor->getHistoryDescriptions().size(), numSteps);
    }
}
} // namespace Thudmesh
