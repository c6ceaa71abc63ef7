/*
 * Changes the level of a sound in four separate modules: by its transients, by a ceiling, by a
 * threshold or by a clipping curve. In each, update turns parameters into the gains and designs
 * that process reads, so it has to run first. All but the clipper carry state for each channel
 * from sample to sample, and what they show comes from the left one.
 */
#pragma once

#include "engine/dsp/DistortionCurves.h"
#include "engine/dsp/EnvelopeFollower.h"
#include "engine/dsp/Limiter.h"
#include "engine/dsp/Memo.h"
#include "engine/modules/Module.h"

// The dynamics types other than the compressors. Each treats the two channels independently.

namespace Thudmesh
{

/** Tells attack from sustain by how far a fast envelope runs ahead of a slow one, and gives each its own gain. */
class TransientShaperModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        slow.get (slot.modulated (Param::dynAttack), slowReleaseMs, sampleRate);
        sustainGain.get (slot.modulated (Param::dynSustain));
        amount = slot.modulated (Param::dynAmount) / 100.0f;
    }

    Stereo process (Stereo x) noexcept override
    {
        const Stereo y { processTransientShaper (transientDetector[0], x.left),
                         processTransientShaper (transientDetector[1], x.right) };

        slot.display.fastEnvelope = transientDetector[0].fastEnvelope;
        slot.display.slowEnvelope = transientDetector[0].slowEnvelope;
        return y;
    }

    void reset() noexcept override { transientDetector = {}; }

    // From envelopes at 0 a new note counts as a transient even right after a loud one, which
    // would otherwise have left the slow envelope high.
    void noteOn() noexcept override
    {
        if (slot.isOn (Param::dynNoteRetrig))
            reset();
    }

private:
    struct Detector
    {
        float fastEnvelope = 0.0f, slowEnvelope = 0.0f;
    };

    float processTransientShaper (Detector& detector, float x) const noexcept
    {
        // Keeps both divisions below from dividing by 0 in silence, where the share comes out as
        // 0.
        constexpr float noiseFloor = 0.0001f;

        const auto fastLevel = followEnvelope (detector.fastEnvelope, std::abs (x), fast);
        const auto slowLevel = followEnvelope (detector.slowEnvelope, std::abs (x), *slow);
        // In a decay the fast envelope falls below the slow one. The lead is then 0, and the
        // sustain gain applies alone.
        const auto lead = std::max (fastLevel - slowLevel, 0.0f);
        const auto transientShare = lead / (fastLevel + noiseFloor);
        const auto transientGain = 1.0f + amount * std::min (lead / (slowLevel + noiseFloor), 1.0f);

        // With a fast level of 0.5 and a slow one of 0.2, the lead is 0.3 and the share about 0.6.
        // An amount of 0.5 gives a transient gain of 1.5, so with a sustain gain of 1 the sample
        // is multiplied by about 1.3.
        return finiteOrZero (x * crossfade (*sustainGain, transientGain, transientShare));
    }

    static constexpr float fastAttackMs = 0.3f, fastReleaseMs = 2.0f, slowReleaseMs = 150.0f;

    // No parameter reaches this design, so it is made once at construction and not in update.
    const Ballistics fast = Ballistics::make (fastAttackMs, fastReleaseMs, sampleRate);
    Memo<&Ballistics::make> slow;
    Memo<&dbToGain> sustainGain;
    float amount = 0.0f;
    PerChannel<Detector> transientDetector;
};

class LimiterModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        design.get (slot.modulated (Param::dynCeiling), slot.modulated (Param::dynRelease), sampleRate);
    }

    Stereo process (Stereo x) noexcept override
    {
        const Stereo y { processLimiter (limiterGain[0], x.left, *design),
                         processLimiter (limiterGain[1], x.right, *design) };
        slot.display.limiterGain = limiterGain[0];
        return y;
    }

    // Goes back to 1, the value the gains are built with, and not to 0 as in the gate.
    void reset() noexcept override { limiterGain.fill (1.0f); }

private:
    Memo<&LimiterCoefficients::make> design;
    PerChannel<float> limiterGain { 1.0f, 1.0f };
};

/** Opens on each sample above the threshold and closes on each other; only the gain is smoothed. */
class GateModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        threshold.get (slot.modulated (Param::dynThreshold));
        ballistics.get (slot.modulated (Param::dynAttack), slot.modulated (Param::dynRelease), sampleRate);
    }

    Stereo process (Stereo x) noexcept override
    {
        // The samples near each zero crossing of a loud wave also aim for 0, so the release
        // decides how far the gain sags between peaks. A sample exactly at the threshold counts as
        // closed.
        const auto gains = eachChannel (
            x, [this] (std::size_t channel, float sample)
            { return followEnvelope (gateGain[channel], std::abs (sample) > *threshold ? 1.0f : 0.0f, *ballistics); });

        slot.display.gateGain = gains.left;
        return x * gains;
    }

    // Leaves the gate closed, so sound after a reset comes in over the attack.
    void reset() noexcept override { gateGain = {}; }

private:
    Memo<&dbToGain> threshold;
    Memo<&Ballistics::make> ballistics;
    PerChannel<float> gateGain {};
};

// Has no memory: an output depends only on its own sample and the settings. That is why a run can
// be handled in stages and reset has nothing to do.
class ClipperModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        type = slot.choice<ClipperType> (Param::dynClipperType);
        drive.get (slot.modulated (Param::dynMakeup));
        ceiling.get (slot.modulated (Param::dynCeiling));
    }

    Stereo process (Stereo x) noexcept override
    {
        return eachSample (x * *drive, [this] (float sample) { return applyClipperCurve (sample, *ceiling, type); });
    }

    /** The frames driven, then the curve over the whole run, whose tangents go in vector passes. */
    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        // Moving settings need no fallback to the base version, since the drive and the ceiling
        // can be read for each frame.
        steps.step (0);
        steps.stepOverTheRest (frames.size());
        const auto drives = slot.overRun (Param::dynMakeup), ceilings = slot.overRun (Param::dynCeiling);

        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = frames[i] * drive.get (drives.at (i));

        // A ceiling that stands still lets one call handle the whole run. The type is the same for
        // all frames on either branch.
        if (ceilings.moves())
            for (std::size_t i = 0; i < frames.size(); ++i)
                frames[i] = eachSample (frames[i], [&] (float x)
                                        { return applyClipperCurve (x, ceiling.get (ceilings.at (i)), type); });
        else
            applyClipperCurve (frames, *ceiling, type);
    }

    void reset() noexcept override {}

private:
    ClipperType type {};
    Memo<&dbToGain> drive, ceiling;
};

} // namespace Thudmesh
