#pragma once

#include "engine/EngineContext.h"
#include "engine/RouteScaling.h"
#include "engine/Run.h"
#include "engine/dsp/CycleClock.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/ModEnvelope.h"
#include "engine/dsp/Random.h"

#include <bitset>
#include <optional>

namespace Thudmesh
{

using ModSourceSet = std::bitset<numChoices<ModSource>>;

/** The macros, the pad, the envelopes and the LFOs. */
class ModSources
{
public:
    ModSources (const EngineContext&, EngineDisplay&) noexcept;

    void reset() noexcept;

    /** A source that is not among `inUse` keeps time, but works out its value only where the history needs it.
        Unless `haveSettingsMoved`, only what follows the tempo and the curves is read again.
    */
    void beginBlock (ModSourceSet inUse, bool haveSettingsMoved) noexcept;

    /** One run, from the plug-in's input, `isSilent` if that holds only zeros. With `onlyLastFrame`, nothing reads an
        LFO's value before the run's last frame, which alone it then works out.
    */
    void advance (std::span<const Stereo> input, bool isSilent, bool onlyLastFrame) noexcept;
    void noteOn() noexcept;

    /** Macros and envelopes run 0..1; the pad and the LFOs, before their Amount, -1..1. */
    const PerFrame<float>& operator[] (ModSource source) const noexcept { return values[(std::size_t) source]; }

private:
    struct Envelope
    {
        ModEnvelope state;
        Memo<&ModEnvelope::Coefficients::make> coefficients;
        Memo<&dbToGain> threshold;
        bool followsNotes = false;
        bool isInUse = false;

        /** Alike in settings and state, so alike after any run. */
        bool isTwinOf (const Envelope& other) const noexcept
        {
            return state == other.state && followsNotes == other.followsNotes && *threshold == *other.threshold
                   && *coefficients == *other.coefficients;
        }
    };

    struct ModLfoState
    {
        CycleClock phase;
        float heldRandom = 0.0f;
        bool oneShotDone = false;
        RandomGenerator random;
    };

    struct Lfo
    {
        float wave (double phase) const noexcept;

        /** The wave in the frames from `first` to `end` ahead, where no end of a cycle changes it. */
        void waves (std::size_t first, std::size_t end, PerFrame<float>& into) const noexcept;

        bool isFrozen() const noexcept { return trigger == LfoTrigger::oneShot && state.oneShotDone; }

        /** Alike in settings and in time, so alike after any run: a random one draws from a sequence of its own. */
        bool isTwinOf (const Lfo& other) const noexcept
        {
            return shape != LfoShape::random && shape == other.shape && trigger == other.trigger
                   && phaseOffset == other.phaseOffset && drawnCurve == other.drawnCurve && isInUse == other.isInUse
                   && state.phase == other.state.phase && state.oneShotDone == other.state.oneShotDone;
        }

        ModLfoState state;
        LfoShape shape {};
        LfoTrigger trigger {};
        float phaseOffset = 0.0f;
        const CurveTable* drawnCurve = nullptr;
        bool isInUse = false;
    };

    void readSettings (ModSourceSet inUse) noexcept;
    void pairEnvelopes() noexcept;
    void advanceEnvelope (std::size_t index, std::span<const Stereo> input, bool isSilent, bool needsLevels) noexcept;
    void advanceLfos (std::size_t numFrames, bool onlyLastFrame) noexcept;
    std::optional<float> advanceLfo (std::size_t index, std::size_t numFrames, bool onlyLastFrame) noexcept;
    float stepLfo (Lfo&, std::size_t numFrames, std::size_t historyFrame, PerFrame<float>& wave,
                   bool endMatters) noexcept;
    void readEnvelope (int index, bool isInUse) noexcept;
    void readLfo (int index, bool isInUse, bool haveSettingsMoved) noexcept;
    PerFrame<float>& value (ModSource source) noexcept { return values[(std::size_t) source]; }

    const EngineContext& engine;
    EngineDisplay& display;
    std::array<PerFrame<float>, numChoices<ModSource>> values {};
    std::array<Envelope, numEnvelopes> envelopes;
    double timedAtBpm = 0.0;        // the tempo of the LFOs' rates
    bool envelopesAreTwins = false; // then only the first steps, and the second takes its state in the next block
    std::array<Lfo, numLfos> lfos;
    std::size_t modFrameCounter = 0; // frames since the last value of the history
};

} // namespace Thudmesh
