/*
 * Pins down what a host sees of the parameters: their order, ids, names and defaults, the
 * uniqueness of the hashed ids, and the rows of the modulation destinations. Parameters form one
 * flat list, numSlots blocks of numSlotParams each, followed by the globals. The tests compare a
 * fresh processor and the tables with literal values, so a parameter or row that moves fails here.
 */
#include "model/ModDestinations.h"
#include "tests/support/TestProcessor.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
TEST (ParameterTable, HostSeesIdsNamesAndDefaultsInOrder)
{
    struct Case
    {
        int index;
        const char *id, *name;
        float defaultValue;
    };

    constexpr int firstGlobal = numSlots * numSlotParams;
    // Slots count from 0 in an id and from 1 in a name, so index numSlotParams is "m1_kind" and
    // "M2". The sums spell out the offsets: "m3_eqFreq2" lies 3 blocks in, then 15 to the first
    // band, 9 over band 1 and 2 within band 2.
    const Case cases[] {
        { 0, "m0_kind", "M1: Kind (Bypass/Filter/Distortion/Dynamics/Utility/EQ)", 1 },
        { 4, "m0_filterCutoff", "M1 Filter: Filter cutoff (Hz)", 8000 },
        { numSlotParams - 1, "m0_wet", "M1 Mix (%)", 100 },
        { numSlotParams, "m1_kind", "M2: Kind (Bypass/Filter/Distortion/Dynamics/Utility/EQ)", 2 },
        { numSlotParams + 5, "m1_filterReso", "M2 Filter: Filter resonance", 0.2f },
        { 3 * numSlotParams + 15 + 9 + 2, "m3_eqFreq2", "M4 EQ: EQ band 2 freq (Hz)", 240 },
        { 15 + 15 * 9 + 2, "m0_eqFreq16", "M1 EQ: EQ band 16 freq (Hz)", 18000 },
        { 185, "m0_utilFundNote", "M1 Utility: Fundamental note", 17 },
        { 184 + 74 + 8, "m0_utilDonkeyDist1Type", "M1 Utility: PhatFilter distortion 1 type", 6 },
        { firstGlobal, "outputGain", "Master output gain", 0.8f },
        { firstGlobal + 11, "macro6", "Macro 6", 0 },
        { firstGlobal + 14 + 7 + 2, "env2Attack", "ENV2: Attack (ms)", 5 },
        { firstGlobal + 28 + 8 + 4, "lfo2Division", "LFO2: Division", 2 },
        { numParameters - 1, "mod15Mix", "Mod 16: Mix (%)", 100 },
    };

    auto& processor = freshProcessor();
    // The loop dereferences what it finds at each index, so a wrong count must end the test here.
    ASSERT_EQ (processor.getParameters().size(), numParameters);

    for (const auto& c : cases)
    {
        const auto& parameter = dynamic_cast<juce::RangedAudioParameter&> (*processor.getParameters()[c.index]);
        EXPECT_EQ (parameter.paramID, c.id);
        EXPECT_EQ (parameter.getName (1024), c.name);
        EXPECT_EQ (processor.params.get (ParamRef::fromIndex (c.index)), c.defaultValue) << c.id;
        // The host's default is normalised; converting it back may round, hence the tolerance.
        EXPECT_NEAR (parameter.convertFrom0to1 (parameter.getDefaultValue()), c.defaultValue, 1e-4) << c.id;
    }
}

TEST (ParameterTable, NoTwoIdsShareTheHashByWhichAHostKnowsThem)
{
    std::set<juce::uint32> hashes;

    // With the top bit cleared, hashes that differ in that bit alone collide too. The set keeps
    // one of each, so a collision leaves it short.
    for (int index = 0; index < numParameters; ++index)
        hashes.insert ((juce::uint32) ParamRef::fromIndex (index).id().hashCode() & 0x7fffffff);

    EXPECT_EQ (hashes.size(), (size_t) numParameters);
}

TEST (ParameterTable, DestinationsKeepTheirRows)
{
    const auto& processor = freshProcessor();
    const auto items = processor.params.object (Global::mod0DestParam).getAllValueStrings();

    ASSERT_EQ (items.size(), numModDestinations);
    EXPECT_EQ (items[126], "EQ Drive");
    EXPECT_EQ (items[189], "Mix (dry/wet)");
    EXPECT_EQ (ParamRef (5, modDestinations[16].param).id(), "m5_eqFreq6");
    EXPECT_EQ (modRowOf (Param::eqOffset), 126);
    // -1 stands for a parameter that is no destination.
    EXPECT_EQ (modRowOf (eqParam (Param::eqFreq1, 6)), -1);
}
} // namespace Thudmesh
