/*
 * Checks the engine's small signal parts against results worked out by hand or by a plain
 * reference that takes one frame or section at a time. Delay reads, curve lookup and position
 * markers have worked numbers; run arithmetic, sines and filter series have a reference.
 * onEveryTarget repeats the vector code for the instruction sets. expectRecovery plays the same
 * noise through a voice with and without one bad sample, and the filter, distortion and EQ tests
 * share it.
 */
#include "engine/AnalysisRing.h"
#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/DistortionVoice.h"
#include "engine/dsp/EqBand.h"
#include "engine/dsp/FilterVoice.h"
#include "engine/dsp/LinkedRun.h"
#include "engine/dsp/SinCos.h"
#include "engine/dsp/simd/RunArithmetic.h"
#include "tests/engine/EveryTarget.h"
#include "tests/support/Audio.h"

#include <bit>
#include <numeric>

namespace Thudmesh
{
namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();

TEST (DelayLine, ReadsStayInsideTheLineAndAResetEmptiesIt)
{
    Arena arena;
    DelayLineState line (arena, 1000, 4.096, 0);

    // Writes 1 to 4097 into 4096 places, so the last write wraps round and replaces the first. A
    // delay of d samples then reads 4098 - d, and the newest sample lies at delay 1.
    for (int i = 1; i <= line.size() + 1; ++i)
        line.write ((float) i);

    // The write index is 1: in single precision, 1 - delay + size rounds up to the size.
    EXPECT_NEAR (line.read (std::nextafter (1.0f, 2.0f)), 4097.0f, 1e-3f);
    // A quarter of the way from 4096, at delay 2, to 4095, at delay 3.
    EXPECT_EQ (line.read (2.25f), 4095.75f);
    // NaN and any delay below 1 read the newest sample.
    EXPECT_EQ (line.read (notANumber), 4097.0f);
    EXPECT_EQ (line.read (-5.0f), 4097.0f);
    // A delay beyond the line stops at 4094 samples, where 4 is stored.
    EXPECT_EQ (line.read (1e30f), 4.0f);

    line.reset();
    line.write (7.0f);
    // Halfway between the new 7 and the zero that the reset left behind it.
    EXPECT_EQ (line.read (1.5f), 3.5f);
    EXPECT_EQ (line.read (1000.0f), 0.0f);
}

/** Every sum over a run, against the same sums frame by frame. */
void expectEveryFrameOfEveryLengthAsOneAtATime()
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    // A sample that is not finite in each place of the widest vectors and of what is left after them.
    for (std::size_t length = 0; length <= 19; ++length)
        for (std::size_t odd = 0; odd <= 2 * length; ++odd)
        {
            // Made afresh for each place of the bad sample, so that no earlier round leaves one
            // behind.
            std::vector<Stereo> frames (length), from (length);

            for (std::size_t i = 0; i < length; ++i)
            {
                frames[i] = { 0.1f * (float) i - 0.3f, 0.5f - 0.2f * (float) i };
                from[i] = { 0.25f * (float) i, -0.125f * (float) i };
            }

            // odd counts channels, not frames: 4 is the left of frame 2 and gets NaN, 5 is its
            // right and gets minus infinity. The last round, where odd is twice the length, leaves
            // all samples finite.
            if (odd < 2 * length)
                (odd % 2 == 0 ? frames[odd / 2].left : frames[odd / 2].right) = odd % 4 == 0 ? notANumber : -infinity;

            // The reference: applies the function to a copy, one frame after another, and leaves
            // frames as it was for the next check.
            const auto each = [&] (auto&& function)
            {
                auto expected = frames;

                for (auto& frame : expected)
                    frame = function (frame);

                return expected;
            };

            auto kept = frames, scaled = frames, summed = frames, started = frames;
            keepFinite (kept);
            scaleFinite (scaled, 4.0f);
            addScaled (summed, from.data(), 0.5f);
            startScaled (started, from.data(), 0.5f);

            // Compares bits because == would take -0 for +0 and would call two equal NaNs
            // different. The sums below keep the bad sample, so NaNs do occur on both sides.
            const auto sameBits = [] (std::span<const Stereo> a, std::span<const Stereo> b)
            {
                return std::ranges::equal (
                    a, b,
                    [] (Stereo x, Stereo y)
                    { return std::bit_cast<std::uint64_t> (x) == std::bit_cast<std::uint64_t> (y); });
            };

            EXPECT_TRUE (sameBits (kept, each ([] (Stereo x) { return finiteOrZero (x); }))) << length << ", " << odd;
            EXPECT_TRUE (sameBits (scaled, each ([] (Stereo x) { return finiteOrZero (x * 4.0f); })));
            // From the ninth frame on, the right channel goes beyond 1.
            EXPECT_EQ (isWithin (frames, 1.0f), odd == 2 * length && length < 9) << length << ", " << odd;

            auto expectedSums = frames;

            for (std::size_t i = 0; i < length; ++i)
                expectedSums[i] += 0.5f * from[i];

            EXPECT_TRUE (sameBits (summed, expectedSums));
            // As added to cleared sums: the first frame's product of -0 gives +0.
            auto expectedStart = frames;

            // The old contents of the frame play no part, so a bad sample in it has to vanish.
            for (std::size_t i = 0; i < length; ++i)
                expectedStart[i] = Stereo {} + 0.5f * from[i];

            EXPECT_TRUE (sameBits (started, expectedStart));

            auto loudest = 0.0f;
            // The starting values are part of the answer. On the left, 0.3 holds until frame 6,
            // where 0.3 * 1.5 gives 0.45. On the right, the factors are zero or negative, so the
            // start of 0 stays.
            auto highest = Stereo { 0.3f, 0.0f };
            std::uint64_t above = 0;

            for (std::size_t i = 0; i < length; ++i)
            {
                const auto frame = kept[i];
                loudest = std::max ({ loudest, std::abs (frame.left), std::abs (frame.right) });
                highest = { std::max (highest.left, std::abs (frame.left) * from[i].left),
                            std::max (highest.right, std::abs (frame.right) * from[i].right) };
                // One bit for each frame, set where the mean of both channels is louder than 0.2.
                // Frame 7 holds 0.4 and -0.9, whose mean is -0.25, so bit 7 is set if neither was
                // replaced by zero.
                above |= (std::uint64_t) (std::abs (frame.left / 2 + frame.right / 2) > 0.2f) << i;
            }

            EXPECT_EQ (loudestOf (kept), loudest);
            // -1 reports that a sample went past the limit; no real loudness is negative, so the
            // two cannot be confused.
            EXPECT_EQ (loudestWithin (kept, 1.0f), isWithin (kept, 1.0f) ? loudest : -1.0f) << length << ", " << odd;
            // With the largest float as the limit, only a sample that is not finite can fail,
            // which is each round but the last.
            EXPECT_EQ (loudestWithin (frames, std::numeric_limits<float>::max()), odd < 2 * length ? -1.0f : loudest);
            EXPECT_EQ (highestScaled (kept, from.data(), { 0.3f, 0.0f }), highest);
            EXPECT_EQ (framesAbove (kept, 0.2f), above) << length << ", " << odd;

            // Apart and back together, and with both channels in one, which keeps the right.
            std::vector<float> lefts (length), rights (length), both (length);
            std::ranges::transform (frames, lefts.begin(), &Stereo::left);
            std::ranges::transform (frames, rights.begin(), &Stereo::right);
            std::vector<Stereo> gathered (length);
            EXPECT_EQ (gatherFinite (lefts.data(), rights.data(), gathered), loudest);
            EXPECT_TRUE (sameBits (gathered, kept));
            EXPECT_EQ (loudestFiniteOf (lefts.data(), rights.data(), length), loudest);

            // A zero whose sign is negative is not what a host sends as silence.
            std::vector<float> zeros (length), negative (length);

            // Moves the negative zero through each place in turn. From odd == length on there is
            // none, and the run counts as silent.
            if (odd < length)
                negative[odd] = -0.0f;

            EXPECT_TRUE (holdsOnlyZeros (zeros.data(), zeros.data(), length));
            EXPECT_EQ (holdsOnlyZeros (zeros.data(), negative.data(), length), odd >= length);
            // The first left sample is -0.3 or a bad one, so only the empty run holds nothing but
            // zeros.
            EXPECT_EQ (holdsOnlyZeros (lefts.data(), zeros.data(), length), length == 0);

            scatter (kept, lefts.data(), rights.data());
            scatter (kept, both.data(), both.data());
            EXPECT_TRUE (std::ranges::equal (lefts, kept | std::views::transform (&Stereo::left)));
            EXPECT_TRUE (std::ranges::equal (rights, kept | std::views::transform (&Stereo::right)));
            EXPECT_EQ (both, rights);
        }
}

TEST (RunArithmetic, EveryFrameOfEveryLengthAsOneAtATimeWithEveryInstructionSet)
{
    onEveryTarget (expectEveryFrameOfEveryLengthAsOneAtATime);
}

TEST (SinCos, AgreesWithTheLibraryToTheLastFewPlaces)
{
    // Every angle that a cutoff between 0 and half the sample rate gives, and their negatives.
    for (int step = -4096; step <= 4096; ++step)
    {
        // The small offset moves most angles off the even grid, where sines and cosines take
        // special values. At the last step it goes 1e-5 beyond pi.
        const auto angle = std::numbers::pi * step / 4096 + 1e-5 * (step % 7);
        const auto [sine, cosine] = sinCos (angle);
        EXPECT_NEAR (sine, std::sin (angle), 1e-15) << angle;
        EXPECT_NEAR (cosine, std::cos (angle), 1e-15) << angle;
    }
}

TEST (CurveLookup, InterpolatesAndHoldsItsEnds)
{
    // Entry i holds i + 1, so a result tells its place directly. Position 0.5 lies at entry 64 of
    // the 128 steps, and 1/512 more is a quarter step: 65.25. Positions outside 0 to 1 hold the
    // end entries, and NaN takes the first.
    CurveTable table {};
    std::iota (table.begin(), table.end(), 1.0f);

    for (const auto& [position, value] :
         { std::pair { 0.5f + 1 / 512.0f, 65.25f }, { 1.2f, 129.0f }, { -0.5f, 1.0f }, { notANumber, 1.0f } })
        EXPECT_EQ (lookupCurveTable (table, position), value);
}

TEST (CurveLookup, PositionMarkerFindsItsCellInTheLongestCycle)
{
    const auto ring = std::make_unique<AnalysisRing>();
    // Three quarters of the cycle is cell 3072 of 4096. The position times 4096 would not fit into
    // 32 bits.
    writeCurvePositionMarker (*ring, 1.0f, 3 << 22, 1 << 24);
    // A position past the end of the cycle goes to the last cell, and the negative one below to
    // the first.
    writeCurvePositionMarker (*ring, 2.0f, 200, 100);
    writeCurvePositionMarker (*ring, 3.0f, -200, 100);

    EXPECT_EQ ((*ring)[3072], 1.0f);
    EXPECT_EQ ((*ring)[4095], 2.0f);
    EXPECT_EQ ((*ring)[0], 3.0f);
}

TEST (BiquadCascade, EqualsItsSectionsInSeriesWhileTheirNumberChanges)
{
    CascadeCoefficients<numResonatorPeaks> design;
    designPeaks (design, computeResonatorPeaks (100.0f, 1.0f, false), testRate);

    Arena arena;
    BiquadCascade cascade (arena, numResonatorPeaks);
    std::array<StereoBiquadState, numResonatorPeaks> separate;
    RandomGenerator random;
    size_t count = 0;

    for (const auto sample : noise (1.0f, 2000))
    {
        // In about one frame of four a new number of sections is drawn, from none to all of them.
        if (random.nextUniform() < 0.25f)
            count = (size_t) (random.nextUniform() * (numResonatorPeaks + 1));

        // The channels differ in size and sign, so a mix-up of the two would show.
        const Stereo input { sample, -0.5f * sample };
        auto expected = widen (input);

        // A section beyond the count is not advanced and keeps its state until it is used again.
        // The cascade has to do the same to stay equal.
        for (size_t i = 0; i < count; ++i)
            expected = separate[i].advance (expected, design.sections[i]);

        // The tolerance is absolute for small outputs and grows with large ones, since resonant
        // peaks can make the output much louder than the input.
        ASSERT_NEAR (cascade.process (input, std::span (design.sections).first (count)).right, expected.right,
                     1e-5 * (1 + std::abs (expected.right)));
    }
}

/** Linked sections over runs of lengths that change how they are grouped, with some of them moving. */
struct LinkedRunCase
{
    // Sections used from the front of the series; no more than numSections, since the sections and
    // their states are indexed up to it.
    size_t count;
    // Indices of the sections whose coefficients change with each frame, all below count.
    std::vector<size_t> moving;
};

TEST (LinkedRun, EveryInstructionSetGivesTheSumsOfItsSectionsInSeries)
{
    // Peaks on three fundamentals, so that the series is longer than a few groups.
    constexpr size_t numSections = 3 * numResonatorPeaks;
    CascadeCoefficients<numSections> design;

    for (const auto hz : { 100.0f, 330.0f, 1200.0f })
        for (const auto& peak : computeResonatorPeaks (hz, 1.0f, false))
            design.add (computePeakingCoefficients (peak.hz, peak.gainDb, peak.q, testRate));

    const auto sections = std::span<const BiquadCoefficients> (design);

    // A short run goes section by section, a longer one skewed; a moving group or the end of the series cuts a group,
    // and fixed sections follow a few moving ones skewed.
    const std::vector<size_t> runLengths { 1, 2, 3, 5, 7, 8, 9, 16, 17, 63, 64, 30 };
    // One noise of 225 frames is cut into all the runs. The accumulation starts from a size_t so
    // that the sum has that type too.
    const auto input = noise (1.0f, std::accumulate (runLengths.begin(), runLengths.end(), size_t {}));
    const LinkedRunCase cases[] {
        { 1, {} },    { 2, { 1 } },        { 3, {} },           { 7, { 0, 1, 2, 3, 4 } }, { 8, {} },
        { 9, { 8 } }, { 17, { 4, 5, 9 } }, { 12, { 0, 1, 2 } }, { numSections, {} },      { numSections, { 10, 11 } }
    };

    // In frame i, a moving section takes the coefficients of the section i places after it.
    const auto coefficientsIn = [&] (size_t frame, size_t section, const LinkedRunCase& c)
    {
        const auto isMoving = std::ranges::find (c.moving, section) != c.moving.end();
        // The remainder keeps the index inside the series. The frame is counted from the start of
        // the input and not of the run, so the coefficients do not depend on where the runs are
        // cut.
        return sections[isMoving ? (section + frame) % sections.size() : section];
    };

    const auto render = [&] (const LinkedRunCase& c)
    {
        // Lives outside the loop over the runs, because each run has to go on from the state that
        // the last one left.
        std::array<StereoBiquadState, numSections> states;
        std::vector<Stereo> out;

        for (size_t start = 0, r = 0; r < runLengths.size(); start += runLengths[r++])
        {
            std::vector<Stereo> frames;
            std::vector<BiquadCoefficients> perFrame;

            for (size_t i = 0; i < runLengths[r]; ++i)
            {
                frames.push_back ({ input[start + i], -0.5f * input[start + i] });

                // Ordered by frame first and then by moving section. With three moving sections,
                // frame 2 of a run has entries 6 to 8.
                for (const auto section : c.moving)
                    perFrame.push_back (coefficientsIn (start + i, section, c));
            }

            LinkedRun::process (
                frames,
                c.count, [&](size_t i) -> auto& { return sections[i]; }, [&](size_t i) -> auto& { return states[i]; },
                [] (size_t, Stereo) { return Stereo {}; }, { c.moving, perFrame });
            // The run was processed in place, so its frames now hold the output.
            out.insert (out.end(), frames.begin(), frames.end());
        }

        return out;
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.count);
        std::array<StereoBiquadState, numSections> separate;
        std::vector<Stereo> plain;
        // plain keeps the output of the last call. It is compared first with the series, within a
        // tolerance, and then with each instruction set exactly.
        onEveryTarget ([&] { plain = render (c); });

        for (size_t i = 0; i < input.size(); ++i)
        {
            auto x = widen (Stereo { input[i], -0.5f * input[i] });

            // The reference takes whole frames through all the sections, one section after
            // another, with its own states.
            for (size_t k = 0; k < c.count; ++k)
                x = separate[k].advance (x, coefficientsIn (i, k, c));

            ASSERT_NEAR (plain[i].right, x.right, 1e-5 * (1 + std::abs (x.right))) << i;
        }

        // No tolerance here: the instruction sets must agree with each other to the last place, so
        // that a patch sounds the same on each of them.
        onEveryTarget ([&] { EXPECT_EQ (render (c), plain); });
    }
}

/** A bad sample on the left gives nothing bad, spares the right, and the left sounds again; a reset forgets it all. */
template <typename Voice, typename Design>
void expectRecovery (Voice& voice, const Design& design)
{
    const auto input = noise (0.5f, 1500);

    const auto play = [&] (float eleventh)
    {
        Audio output (input);
        // Each run starts from the same state, so the outputs can be compared sample by sample.
        // The voice is also shared by all designs of a test, and a reset that left a NaN behind
        // would spoil the next run.
        voice.reset();

        for (size_t i = 0; i < input.size(); ++i)
        {
            // Only the left channel gets the other sample, at index 10; the right always hears the
            // plain noise.
            const auto frame = voice.process ({ i == 10 ? eleventh : input[i], input[i] }, design);
            output.channels[0][i] = frame.left;
            output.channels[1][i] = frame.right;
        }

        return output;
    };

    const auto clean = play (input[10]);

    for (const auto bad : { notANumber, std::numeric_limits<float>::infinity() })
    {
        const auto output = play (bad);
        EXPECT_TRUE (std::isfinite (peakOf (output.left())));
        // The last 200 frames begin 1290 after the bad sample. By then the left must have at least
        // half its usual level back, so staying silent does not pass as recovery.
        EXPECT_GT (rmsOf (std::span (output.left()).last (200)), 0.5f * rmsOf (std::span (clean.left()).last (200)));
        // Exact equality: the bad sample on the left must not change even the last place of the
        // right.
        EXPECT_EQ (output.right(), clean.right());
    }
}

TEST (Recovery, EveryFilterType)
{
    Arena arena;
    // One voice serves all types and slopes, so the reset also has to clear what another design
    // left behind.
    FilterVoice voice (arena, testRate);
    FilterDesign design (testRate);

    for (int type = (int) FilterType::lowpass; type < numChoices<FilterType>; ++type)
    {
        for (const auto slope : { FilterSlope::db18, FilterSlope::db24 })
        {
            SCOPED_TRACE (nameOf (FilterType (type)));
            design.update ({ .type = FilterType (type), .resonance = 0.5f, .slope = slope, .numStages = 12 });
            expectRecovery (voice, design);
        }
    }
}

TEST (Recovery, EveryDistortionCurve)
{
    Arena arena;
    DistortionVoice voice (arena, testRate);
    DistortionDesign design (testRate);

    for (int curve = 0; curve < numChoices<DistCurveType>; ++curve)
    {
        SCOPED_TRACE (nameOf (DistCurveType (curve)));
        design.update ({ .curve = DistCurveType (curve), .drive = 2.0f, .mixPercent = 100.0f, .resonatorHz = 500.0f });
        expectRecovery (voice, design);
    }
}

/** One band on a chain of its own; the EQ puts all its bands on one. */
class EqBandVoice
{
public:
    // Room for the longest band, as one chain serves each type in turn.
    explicit EqBandVoice (Arena& arena) : chain (arena, EqBandCoefficients::maxChainSections) {}

    void reset() noexcept { chain.reset(); }

    Stereo process (Stereo x, const EqBandCoefficients& c) noexcept
    {
        std::array<ChainSection, EqBandCoefficients::maxChainSections> sections;
        // toSections fills the array and gives the number it used, and only that many go to the
        // chain. This gives the band the same process call, with a frame and a design, that
        // expectRecovery makes on the other voices.
        return chain.process (x, std::span (sections).first (c.toSections (sections, 0)), c.shape());
    }

private:
    BiquadChain chain;
};

TEST (Recovery, EveryEqBandType)
{
    Arena arena;
    EqBandVoice band (arena);

    for (int type = 0; type < numChoices<EqBandType>; ++type)
    {
        SCOPED_TRACE (nameOf (EqBandType (type)));
        // The coefficients are computed once for each type and stay fixed over all three runs.
        expectRecovery (
            band, EqBandCoefficients::make ({ .type = EqBandType (type), .gainDb = 12.0f, .slopeIndex = 2 }, testRate));
    }
}
} // namespace
} // namespace Thudmesh
