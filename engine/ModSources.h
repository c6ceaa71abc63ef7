#pragma once

#include "engine/EngineContext.h"
#include "engine/Run.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/ModEnvelope.h"
#include "engine/dsp/Random.h"

#include <bitset>

namespace Thudmesh
{

inline constexpr std::array<ModSource, numLfos> lfoSources { ModSource::lfo1, ModSource::lfo2 };

using ModSourceSet = std::bitset<numChoices<ModSource>>;

/** The macros, the pad, the envelopes and the LFOs. */
class ModSources
{
public:
    ModSources (const EngineContext&, EngineDisplay&) noexcept;

    void reset() noexcept;

    /** An LFO that is not among `inUse` keeps time, but works out its wave only for the history. */
    void beginBlock (ModSourceSet inUse) noexcept;

    /** One run, from the plug-in's input. */
    void advance (std::span<const Stereo> input) noexcept;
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
    };

    struct ModLfoState
    {
        LfoPhase phase;
        float heldRandom = 0.0f;
        bool oneShotDone = false;
        RandomGenerator random;
    };

    struct Lfo
    {
        float advance (bool needsValue) noexcept;
        float wave() const noexcept;

        ModLfoState state;
        LfoShape shape {};
        LfoTrigger trigger {};
        double cyclesPerFrame = 0.0;
        float phaseOffset = 0.0f;
        const CurveTable* drawnCurve = nullptr;
        bool isInUse = false;
    };

    void advanceEnvelope (std::size_t index, std::span<const Stereo> input) noexcept;
    void advanceLfo (std::size_t index, std::size_t numFrames) noexcept;
    void readEnvelope (int index) noexcept;
    void readLfo (int index, bool isInUse) noexcept;
    PerFrame<float>& value (ModSource source) noexcept { return values[(std::size_t) source]; }

    const EngineContext& engine;
    EngineDisplay& display;
    std::array<PerFrame<float>, numChoices<ModSource>> values {};
    std::array<Envelope, numEnvelopes> envelopes;
    std::array<Lfo, numLfos> lfos;
    std::size_t modFrameCounter = 0; // frames since the last value of the history
};

} // namespace Thudmesh
