#pragma once

#include "engine/EngineContext.h"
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

    void advance (Stereo input) noexcept;
    void noteOn() noexcept;

    /** Macros and envelopes run 0..1; the pad and the LFOs, before their Amount, -1..1. */
    float operator[] (ModSource source) const noexcept { return values[(std::size_t) source]; }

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

    void readEnvelope (int index) noexcept;
    void readLfo (int index, bool isInUse) noexcept;
    float& value (ModSource source) noexcept { return values[(std::size_t) source]; }

    const EngineContext& engine;
    EngineDisplay& display;
    std::array<float, numChoices<ModSource>> values {};
    std::array<Envelope, numEnvelopes> envelopes;
    std::array<Lfo, numLfos> lfos;
    unsigned modFrameCounter = 0; // wraps at a multiple of the history interval
};

} // namespace Thudmesh
