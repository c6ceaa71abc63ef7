#pragma once

#include "tests/support/TestProcessor.h"

namespace Thudmesh
{
/** Makes every kind of undoable edit, picked by a seeded generator. */
class RandomEdits
{
public:
    RandomEdits (ThudmeshAudioProcessor&, int seed);

    void makeEdits (int count);

private:
    void editModules (int slot);
    void editCables();
    void editSettings (int slot);
    void editDrawingsAndSamples (int slot);
    void editPins();

    int below (int limit) { return random.nextInt (std::max (limit, 1)); }
    int pickModule();

    ThudmeshAudioProcessor& processor;
    juce::Random random;
    const std::array<juce::File, 2> samples;
};

/** How many rounds a test that CI keeps short runs: THUDMESH_STRESS=10 makes it ten times as many. */
int stressRounds (int inCi);
} // namespace Thudmesh
