/*
 * Sets the plug-in's processor against BareProcessor for creating, saving and loading, and a pin's
 * restore against a load of the whole state. Both processors take their parameters from
 * makeParameters and go through the same savedState and loadState, so what differs is the work
 * around the parameter tree.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/StateTrees.h"

namespace Thudmesh
{
namespace
{
/** What the framework alone costs: a processor with the same parameters and nothing else. */
struct BareProcessor final : juce::AudioProcessor
{
    void getStateInformation (juce::MemoryBlock& block) override
    {
        // Appends to whatever the block already holds. The stream trims the block to its final
        // size when it is destroyed.
        juce::MemoryOutputStream stream (block, true);
        apvts.copyState().writeToStream (stream);
    }

    void setStateInformation (const void* data, int size) override
    {
        apvts.replaceState (juce::ValueTree::readFromData (data, (size_t) size));
    }

    const juce::String getName() const override { return {}; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    using AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    // Declared before the tree, which keeps a pointer to it and so must be built after it and
    // destroyed before it.
    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState apvts { *this, &undoManager, "PARAMETERS", layout() };

    static juce::AudioProcessorValueTreeState::ParameterLayout layout()
    {
        // Static, as it runs while the processor's own members are still being built. The layout
        // moves the parameters out of this container, so each call makes a new set.
        auto parameters = ThudmeshAudioProcessor::makeParameters();
        return { parameters.begin(), parameters.end() };
    }
};

void scatterEdits (juce::AudioProcessor& processor)
{
    for (int index = 0; index < numParameters; index += 100)
        processor.getParameters()[index]->setValueNotifyingHost (0.7f);
}

/** Loads two different states in turn, so that every load has something to change. */
std::function<void()> alternatingLoads (juce::AudioProcessor& processor)
{
    const auto first = savedState (processor);
    scatterEdits (processor);

    // The second state is saved here, after the edits, and the processor still holds it when the
    // first call comes. Turn 0 therefore loads the state from before the edits, turn 1 the edited
    // one, turn 2 the first again. The processor is held by reference and must outlive the
    // returned function.
    return [&processor, states = std::array { first, savedState (processor) }, turn = 0u]() mutable
    { loadState (processor, states[turn++ % 2]); };
}

void createAgainstBareTree (benchmark::State& state)
{
    // Each result is dropped at once, so both sides include the destructor.
    measureRatio (
        state, [] { std::make_unique<ThudmeshAudioProcessor>(); }, [] { std::make_unique<BareProcessor>(); }, 1.5);
}

void saveAgainstBareTree (benchmark::State& state)
{
    auto& processor = freshProcessor();
    BareProcessor bare;
    measureRatio (
        state, [&] { savedState (processor); }, [&] { savedState (bare); }, 1.5);
}

void loadAgainstBareTree (benchmark::State& state)
{
    BareProcessor bare;
    // Both pairs of states are saved while the arguments are evaluated, before measureRatio
    // starts.
    measureRatio (state, alternatingLoads (freshProcessor()), alternatingLoads (bare), 1.5);
}

void pinRestoreAgainstLoad (benchmark::State& state)
{
    const auto pinned = std::make_unique<ThudmeshAudioProcessor>();
    pinned->addPin ({});
    scatterEdits (*pinned);
    pinned->addPin ({});

    // The edited state is current after the second addPin, so starting at pin 0 gives the first
    // restore something to change.
    int turn = 0;
    measureRatio (
        state, [&] { pinned->restorePin (turn++ % 2); }, alternatingLoads (freshProcessor()), 2);
}
} // namespace

BENCHMARK (createAgainstBareTree)->Iterations (15);
BENCHMARK (saveAgainstBareTree)->Iterations (20);
BENCHMARK (loadAgainstBareTree)->Iterations (20);
BENCHMARK (pinRestoreAgainstLoad)->Iterations (20);
} // namespace Thudmesh
