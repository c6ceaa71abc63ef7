#include "engine/ModSources.h"

#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/TempoDivisions.h"

namespace Thudmesh
{

namespace
{
constexpr std::array<ModSource, numMacros> macroSources { ModSource::macro1, ModSource::macro2, ModSource::macro3,
                                                          ModSource::macro4, ModSource::macro5, ModSource::macro6 };
constexpr std::array<ModSource, numEnvelopes> envelopeSources { ModSource::env1, ModSource::env2 };
} // namespace

ModSources::ModSources (const EngineContext& context, EngineDisplay& engineDisplay) noexcept
    : engine (context), display (engineDisplay)
{}

void ModSources::reset() noexcept
{
    for (auto& envelope : envelopes)
        envelope.state.reset();

    for (std::size_t i = 0; i < lfos.size(); ++i)
    {
        // Each has a sequence of its own, or two Random LFOs would move as one.
        constexpr std::uint32_t seedSpacing = 0x9e3779b9u;
        lfos[i].state = { .random = { seedSpacing * (std::uint32_t) (i + 1) } };
        display.modHistory[i].clear();
    }
}

void ModSources::beginBlock (ModSourceSet inUse) noexcept
{
    for (int i = 0; i < numMacros; ++i)
        value (macroSources[(std::size_t) i]).fill (engine.read (macroParam (i)) / 100.0f);

    value (ModSource::padX).fill (engine.read (Global::padX) / 100.0f);
    value (ModSource::padY).fill (engine.read (Global::padY) / 100.0f);

    for (int i = 0; i < numEnvelopes; ++i)
        readEnvelope (i);

    for (int i = 0; i < numLfos; ++i)
        readLfo (i, inUse[(std::size_t) lfoSources[(std::size_t) i]]);
}

void ModSources::readEnvelope (int index) noexcept
{
    const auto read = [&] (Global field) { return engine.read (envParam (field, index)); };
    auto& envelope = envelopes[(std::size_t) index];

    envelope.followsNotes = EnvTriggerMode ((int) read (Global::env1TriggerMode)) == EnvTriggerMode::noteTrigger;
    envelope.threshold.get (read (Global::env1Threshold));
    envelope.coefficients.get (read (Global::env1Attack), read (Global::env1Hold), read (Global::env1Decay),
                               read (Global::env1Sustain), read (Global::env1Release), engine.sampleRate);
}

void ModSources::readLfo (int index, bool isInUse) noexcept
{
    const auto read = [&] (Global field) { return engine.read (lfoParam (field, index)); };
    const auto isSynced = engine.params->isOn (lfoParam (Global::lfo1Sync, index));
    const auto rateHz =
        isSynced ? tempoDivisionHz ((int) read (Global::lfo1Division), engine.bpm) : read (Global::lfo1Rate);
    auto& lfo = lfos[(std::size_t) index];

    lfo.shape = LfoShape ((int) read (Global::lfo1Shape));
    lfo.trigger = LfoTrigger ((int) read (Global::lfo1Trigger));
    lfo.cyclesPerFrame = rateHz / engine.sampleRate;
    lfo.phaseOffset = read (Global::lfo1Phase) / 360.0f;
    lfo.drawnCurve = engine.curves->at (CurveKind::lfoCurve, index).get();
    lfo.isInUse = isInUse;
}

inline float ModSources::Lfo::advance (bool needsValue) noexcept
{
    const auto isOneShot = trigger == LfoTrigger::oneShot;

    if (isOneShot && state.oneShotDone)
        return 0.0f;

    const auto result = needsValue ? wave() : 0.0f;

    if (! state.phase.advance (cyclesPerFrame))
        return result;

    if (isOneShot)
        state.oneShotDone = true;
    else if (shape == LfoShape::random)
        state.heldRandom = state.random.nextBipolar();

    return isOneShot ? 0.0f : result;
}

inline float ModSources::Lfo::wave() const noexcept
{
    const auto position = state.phase.at (phaseOffset);

    switch (shape)
    {
        case LfoShape::triangle: return triangleWave (position);
        case LfoShape::square: return position < 0.5f ? 1.0f : -1.0f;
        case LfoShape::random: return state.heldRandom;
        case LfoShape::sine:
        case LfoShape::draw: break;
    }

    const auto isDrawn = shape == LfoShape::draw && drawnCurve != nullptr;
    return isDrawn ? finiteOrZero (lookupCurveTable (*drawnCurve, position)) : std::sin (twoPi * position);
}

void ModSources::advanceEnvelope (std::size_t index, std::span<const Stereo> input) noexcept
{
    auto& envelope = envelopes[index];
    auto& levels = value (envelopeSources[index]);
    auto state = envelope.state; // a copy can stay in registers

    for (std::size_t frame = 0; frame < input.size(); ++frame)
    {
        const auto gate =
            envelope.followsNotes ? engine.heldNotes > 0 : std::abs (input[frame].mid()) > *envelope.threshold;
        levels[frame] = state.process (gate, *envelope.coefficients);
    }

    envelope.state = state;
}

void ModSources::advanceLfo (std::size_t index, std::size_t numFrames) noexcept
{
    constexpr std::size_t interval = EngineDisplay::modHistoryInterval;
    static_assert (maxRunLength <= interval);

    auto lfo = lfos[index];
    auto& wave = value (lfoSources[index]);
    const auto historyFrame = interval - 1 - modFrameCounter;

    for (std::size_t frame = 0; frame < numFrames; ++frame)
        wave[frame] = lfo.advance (lfo.isInUse || frame == historyFrame);

    lfos[index].state = lfo.state;

    if (historyFrame < numFrames)
        display.modHistory[index].push (wave[historyFrame]);
}

void ModSources::advance (std::span<const Stereo> input) noexcept
{
    for (std::size_t i = 0; i < envelopes.size(); ++i)
        advanceEnvelope (i, input);

    for (std::size_t i = 0; i < lfos.size(); ++i)
        advanceLfo (i, input.size());

    modFrameCounter = (modFrameCounter + input.size()) % EngineDisplay::modHistoryInterval;
}

void ModSources::noteOn() noexcept
{
    for (auto& lfo : lfos)
    {
        if (lfo.trigger != LfoTrigger::free)
        {
            lfo.state.phase.reset();
            lfo.state.oneShotDone = false;
        }
    }

    for (auto& envelope : envelopes)
        if (envelope.followsNotes)
            envelope.state.retrigger();
}

} // namespace Thudmesh
