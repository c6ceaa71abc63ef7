/*
 * Puts each module type through the same five checks: damaged input, modulation, overflow, reset
 * after silence and heap use. The fixture supplies a patch with the module in slot 0, repeatable
 * random settings and a stereo noise input. Most checks render the same notes twice under
 * conditions that must not matter and demand identical output, so anything that carries over
 * between the two renders breaks them.
 */
#include "tests/engine/HeapWatch.h"
#include "tests/engine/modules/ModuleTesting.h"
#include "tests/support/EveryModule.h"
#include "tests/support/TemporaryUser.h"

namespace Thudmesh
{
namespace
{
class EveryModule : public testing::TestWithParam<ModuleType>
{
protected:
    /** The module at its defaults, with curves, a sample and a second cable for those that use them. */
    Patch equipped() const
    {
        // Slot 1 only serves to bring the input to slot 0 by a second cable.
        Patch patch = Patch::single (type).module (1, FilterType::lowpass).cable (inputNode, 1).cable (1, 0);
        patch.processor.loadSample (0, writeWav (scratchFile ("sample.wav"), monoBuffer (noise (0.5f, 700)), 44100));

        for (const auto kind : slotCurveKinds)
            drawLine (patch, kind, 1.0f, -0.8f);

        return patch;
    }

    /** A fifth of the values lie at an end of their range. */
    void randomise (Patch& patch)
    {
        // The loop relies on the order of the enumerators: it covers everything from stack up to,
        // but not including, wet.
        for (auto i = (int) Param::stack; i < (int) Param::wet; ++i)
        {
            // A random 0.05 becomes -0.0625 and is clamped to 0; anything from 0.9 up becomes 1.
            const ParamRef ref { 0, Param (i) };
            patch.set (ref, patch.processor.params.object (ref).convertFrom0to1 (
                                std::clamp (1.25f * random.nextFloat() - 0.125f, 0.0f, 1.0f)));
        }

        // Comes last so that the slot ends up with the tested type. The heap test empties the slot
        // first and counts on this line to fill it.
        patch.module (0, type);
    }

    std::vector<Param> destinations() const
    {
        std::vector<Param> own;

        for (const auto& destination : modDestinations)
            if (destination.fits (type))
                own.push_back (destination.param);

        return own;
    }

    // Must stay above random, whose seed is computed from it: members are initialised in the order
    // of their declaration.
    const ModuleType type = GetParam();
    // A fixed seed per type makes a failure repeat on the next run.
    juce::Random random { 100 * (int) type.kind + type.variant };
    const Audio input { noise (0.5f, 1500, 1), noise (0.5f, 1500, 2) };
};

TEST_P (EveryModule, ShrugsOffANaNAtAnySettingsAndInAnyBlockSize)
{
    Patch patch = equipped();
    const auto own = destinations();

    patch.set (Global::lfo1Rate, 20);

    // The random index needs at least one destination, so a type without any would break here.
    for (const auto source : { ModSource::lfo1, ModSource::lfo2, ModSource::env1 })
        patch.modulate (source, { 0, own[(size_t) random.nextInt ((int) own.size())] }, 100);

    // Both inputs differ only in two frames, zero in one and not finite in the other. Equal output
    // therefore means that a bad sample is taken as silence.
    auto clean = input, damaged = input;
    clean.channels[0][200] = clean.channels[1][300] = 0.0f;
    damaged.channels[0][200] = std::numeric_limits<float>::quiet_NaN();
    damaged.channels[1][300] = std::numeric_limits<float>::infinity();

    for (const auto rate : { 22050.0, 192000.0 })
    {
        randomise (patch);

        const auto play = [&] (const Audio& audio, int blockSize)
        { return patch.rate (rate).blockSize (blockSize).noteOn (100, 40).noteOff (900, 40).render (audio); };

        // Both runs begin with rate(), which has to restart the patch. Blocks of 97 divide 1500
        // unevenly, so the last one is short.
        const auto expected = play (clean, 1500), out = play (damaged, 97);
        EXPECT_TRUE (std::isfinite (peakOf (out.left()) + peakOf (out.right())));
        EXPECT_EQ (largestDifference (out.left(), expected.left()), 0.0f) << rate;
        EXPECT_EQ (largestDifference (out.right(), expected.right()), 0.0f) << rate;
    }
}

TEST_P (EveryModule, HearsModulationAsATurnOfTheKnob)
{
    Patch patch = equipped().set (Global::macro1, 100).modulate (ModSource::macro1, { 0, Param::wet }, 100);
    randomise (patch);
    // Has to follow randomise(), which would overwrite these values.
    patch.set (Param::stack, 1)
        .set (Param::utilAutoFilterTrigger, false); // a note reads the envelope's delay unmodulated

    const auto play = [&] { return patch.rate (8000).noteOn (0, 40).noteOff (900, 40).render (input).right(); };

    // A full macro takes a parameter to the top of its range from wherever it stands.
    for (const auto param : destinations())
    {
        const auto knob = patch.processor.params.get ({ 0, param });
        // Points the one modulation row at the parameter. It stays there while the knob is turned
        // up below, so the sum has to stop at the top of the range.
        patch.set (Global::mod0DestParam, modRowOf (param));
        const auto modulated = play();

        patch.set (param, specOf (param).range.end);
        EXPECT_EQ (largestDifference (modulated, play()), 0.0f) << specOf (param).text;
        // Restores the random setting, so that each parameter is tried against the same
        // surroundings.
        patch.set (param, knob);
    }
}

TEST_P (EveryModule, SoundsAgainAfterItsArithmeticHasOverflowed)
{
    constexpr int rate = 8000;
    constexpr auto largest = std::numeric_limits<float>::max();
    Patch patch = equipped().rate (rate);

    // Half of the largest float is still finite, but adding or amplifying it soon is not.
    for (const auto level : { largest / 2, -largest / 2 })
        patch.render (steady (level, 400));

    const auto out = patch.noteOn (0).render (noise (0.5f, 2 * rate));
    // Checks the last half second of two, which leaves time to recover. Silence fails here.
    EXPECT_GT (peakOf (lastOf (out.left(), rate / 2)), 0.0f);
    EXPECT_GT (peakOf (lastOf (out.right(), rate / 2)), 0.0f);
}

TEST_P (EveryModule, IsAsNewAfterTheSilenceReset)
{
    // One frame short of three seconds: the first frame of the next lead-in completes them, so the
    // lead-in runs after the reset just as it did on the new patch.
    constexpr int rate = 4000, framesToReset = 3 * rate - 1;
    constexpr int leadIn = 100; // the framework's reverb glides to its first settings

    Patch patch = equipped().rate (rate);
    patch.processor.clearSample (0); // which would play on
    randomise (patch);
    patch.set (Param::stack, 2).set (Param::eqBandCount, 3);

    const auto play = [&]
    {
        patch.render (silence (leadIn));
        return patch.noteOn (1000, 40).noteOff (1400, 40).render (input).right();
    };

    const auto expected = play();
    patch.render (silence (framesToReset));
    EXPECT_EQ (largestDifference (play(), expected), 0.0f);
}

TEST_P (EveryModule, NeverAllocatesFromItsFirstBlockOn)
{
    // One frame with an empty slot gets the patch running, so that the counted block is the first
    // one to meet the module.
    Patch patch = equipped().module (0, ModuleType {});
    patch.render (silence (1));
    randomise (patch);

    auto buffer = input;
    float* channels[] { buffer.channels[0].data(), buffer.channels[1].data() };
    // Refers to the samples of the copied input instead of owning any; it is built here, with the
    // MIDI buffer, to stay out of the count.
    juce::AudioBuffer<float> block (channels, 2, buffer.size());
    juce::MidiBuffer midi (juce::MidiMessage::noteOn (1, 40, 1.0f));

    const auto numCalls = countHeapCalls ([&] { patch.processor.processBlock (block, midi); });

    // An empty result means that nothing was counted, and it would not compare equal to 0 below.
    if (! numCalls)
        GTEST_SKIP() << "The heap cannot be watched on this system.";

    EXPECT_EQ (numCalls, 0);
}

INSTANTIATE_TEST_SUITE_P (, EveryModule, testing::ValuesIn (everyModuleType()),
                          [] (const auto& row) { return identifierOf (row.param); });
} // namespace
} // namespace Thudmesh
