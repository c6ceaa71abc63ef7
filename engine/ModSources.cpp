#include "engine/ModSources.h"

#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/LfoTiming.h"
#include "engine/dsp/simd/RunArithmetic.h"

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

void ModSources::beginBlock (ModSourceSet inUse, bool haveSettingsMoved) noexcept
{
    // A synced LFO's rate follows the tempo.
    const auto hasTempoMoved = std::exchange (timedAtBpm, engine.bpm) != engine.bpm;

    for (int i = 0; i < numLfos; ++i)
        readLfo (i, inUse[(std::size_t) lfoSources[(std::size_t) i]], haveSettingsMoved || hasTempoMoved);

    if (haveSettingsMoved)
        readSettings (inUse);

    pairEnvelopes();
}

void ModSources::readSettings (ModSourceSet inUse) noexcept
{
    // A steady source's run is the same value throughout, and only a row that reads it needs it.
    const auto hold = [&] (ModSource source, Global field)
    {
        if (inUse[(std::size_t) source])
            value (source).fill (engine.read (field) / 100.0f);
    };

    for (int i = 0; i < numMacros; ++i)
        hold (macroSources[(std::size_t) i], macroParam (i));

    hold (ModSource::padX, Global::padX);
    hold (ModSource::padY, Global::padY);

    for (int i = 0; i < numEnvelopes; ++i)
        readEnvelope (i, inUse[(std::size_t) envelopeSources[(std::size_t) i]]);
}

void ModSources::pairEnvelopes() noexcept
{
    static_assert (numEnvelopes == 2);
    auto& [first, second] = envelopes;

    if (envelopesAreTwins)
        second.state = first.state;

    // Left at their defaults the two are twins, and the second need not do the first's work again.
    envelopesAreTwins = second.isTwinOf (first);
}

void ModSources::readEnvelope (int index, bool isInUse) noexcept
{
    const auto read = [&] (Global field) { return engine.read (envParam (field, index)); };
    auto& envelope = envelopes[(std::size_t) index];

    envelope.followsNotes = EnvTriggerMode ((int) read (Global::env1TriggerMode)) == EnvTriggerMode::noteTrigger;
    envelope.isInUse = isInUse;
    envelope.threshold.get (read (Global::env1Threshold));
    envelope.coefficients.get (read (Global::env1Attack), read (Global::env1Hold), read (Global::env1Decay),
                               read (Global::env1Sustain), read (Global::env1Release), engine.sampleRate);
}

void ModSources::readLfo (int index, bool isInUse, bool haveSettingsMoved) noexcept
{
    auto& lfo = lfos[(std::size_t) index];
    lfo.drawnCurve = engine.curves->at (CurveKind::lfoCurve, index).get(); // the curves may be replaced in any block

    if (! haveSettingsMoved)
        return;

    const auto read = [&] (Global field) { return engine.read (lfoParam (field, index)); };
    const auto timing =
        LfoTiming::make (engine.params->isOn (lfoParam (Global::lfo1Sync, index)), (int) read (Global::lfo1Division),
                         read (Global::lfo1Rate), engine.bpm, engine.sampleRate);

    lfo.shape = LfoShape ((int) read (Global::lfo1Shape));
    lfo.trigger = LfoTrigger ((int) read (Global::lfo1Trigger));
    lfo.state.phase.setRate (timing.cyclesPerFrame);
    lfo.phaseOffset = read (Global::lfo1Phase) / 360.0f;
    lfo.isInUse = isInUse;
}

inline float ModSources::Lfo::wave (double phase) const noexcept
{
    const auto position = cyclePosition (phase, phaseOffset);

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

void ModSources::Lfo::waves (std::size_t first, std::size_t end, PerFrame<float>& into) const noexcept
{
    for (auto frame = first; frame < end; ++frame)
        into[frame] = wave (state.phase.phaseAt ((std::int64_t) frame));
}

void ModSources::advanceEnvelope (std::size_t index, std::span<const Stereo> input, bool isSilent,
                                  bool needsLevels) noexcept
{
    static_assert (maxRunLength <= ModEnvelope::Coefficients::longestPass);

    auto& envelope = envelopes[index];
    auto& levels = value (envelopeSources[index]);
    const auto& coefficients = *envelope.coefficients;
    const auto numFrames = input.size();
    const auto allOpen = ModEnvelope::allOpen (numFrames);
    // No gain, which the threshold is, lies below silence.
    const auto gates = envelope.followsNotes ? (engine.heldNotes > 0 ? allOpen : 0)
                       : isSilent            ? 0
                                             : framesAbove (input, *envelope.threshold);

    // Most of the time the gate stays as it is and the level stands still: then there is nothing to step.
    const auto holdsGate = gates == 0 || gates == allOpen;

    if (holdsGate && envelope.state.isSteady (gates != 0, coefficients))
    {
        if (needsLevels)
            std::fill_n (levels.begin(), numFrames, envelope.state.steadyLevel());

        return;
    }

    if (! needsLevels && envelope.state.passOver (gates, numFrames, coefficients))
        return;

    auto state = envelope.state; // a copy can stay in registers
    auto* written = needsLevels ? levels.data() : nullptr;

    for (std::size_t frame = 0; frame < numFrames; ++frame)
    {
        frame += state.swing (gates >> frame, numFrames - frame, written ? written + frame : nullptr, coefficients);

        if (frame < numFrames)
            levels[frame] = state.process (((gates >> frame) & 1) != 0, coefficients);
    }

    envelope.state = state;
}

float ModSources::stepLfo (Lfo& lfo, std::size_t numFrames, std::size_t historyFrame, PerFrame<float>& wave,
                           bool endMatters) noexcept
{
    auto& state = lfo.state;
    auto history = 0.0f;
    std::size_t first = 0; // of the stretch whose wave is yet to be worked out

    const auto waveUntil = [&] (std::size_t end)
    {
        if (lfo.isInUse)
            lfo.waves (first, end, wave);

        if (first <= historyFrame && historyFrame < end)
            history = lfo.isInUse ? wave[historyFrame] : lfo.wave (state.phase.phaseAt ((std::int64_t) historyFrame));

        first = end;
    };

    // Where no end of a cycle changes anything, none is looked for, and the run is one stretch.
    for (std::size_t frame = 0; endMatters && frame < numFrames; ++frame)
    {
        const auto ahead = (std::int64_t) frame;

        if (! state.phase.endsCycleAt (ahead))
            continue;

        if (lfo.trigger == LfoTrigger::oneShot)
        {
            // The phase stays where the cycle ended, and the LFO is silent from this frame until the next note.
            waveUntil (frame);
            state.oneShotDone = true;
            state.phase.restart (state.phase.phaseAt (ahead + 1));
            std::fill (wave.begin() + (std::ptrdiff_t) frame, wave.end(), 0.0f);
            return history;
        }

        // The value held until this frame's end.
        waveUntil (frame + 1);

        if (lfo.shape == LfoShape::random)
            state.heldRandom = state.random.nextBipolar();
    }

    waveUntil (numFrames);
    state.phase.advance ((std::int64_t) numFrames);
    return history;
}

/** Gives the value for the history, in a run that has one. */
std::optional<float> ModSources::advanceLfo (std::size_t index, std::size_t numFrames, bool onlyLastFrame) noexcept
{
    constexpr std::size_t interval = EngineDisplay::modHistoryInterval;
    static_assert (maxRunLength <= interval);

    auto& lfo = lfos[index];
    auto& wave = value (lfoSources[index]);
    const auto historyFrame = interval - 1 - modFrameCounter;
    const auto isWatched = historyFrame < numFrames;
    const auto endMatters = (lfo.shape == LfoShape::random || lfo.trigger == LfoTrigger::oneShot)
                            && lfo.state.phase.endsCycleWithin ((std::int64_t) numFrames);
    auto history = 0.0f;

    if (lfo.isFrozen())
    {
        wave.fill (0.0f);
    }
    else if ((lfo.isInUse && ! onlyLastFrame) || endMatters)
    {
        history = stepLfo (lfo, numFrames, historyFrame, wave, endMatters);
    }
    else
    {
        // Nothing reads it in this run, or only its last frame, and the end of a cycle changes nothing: the phase
        // can jump.
        if (isWatched)
            history = lfo.wave (lfo.state.phase.phaseAt ((std::int64_t) historyFrame));

        if (lfo.isInUse)
            lfo.waves (numFrames - 1, numFrames, wave);

        lfo.state.phase.advance ((std::int64_t) numFrames);
    }

    return isWatched ? std::optional (history) : std::nullopt;
}

void ModSources::advanceLfos (std::size_t numFrames, bool onlyLastFrame) noexcept
{
    static_assert (numLfos == 2);
    auto& [first, second] = lfos;

    // Left at their defaults the two are twins, as the envelopes are.
    if (second.isTwinOf (first))
    {
        const auto history = advanceLfo (0, numFrames, onlyLastFrame);
        second.state.phase = first.state.phase;
        second.state.oneShotDone = first.state.oneShotDone;

        if (second.isInUse)
            value (lfoSources[1]) = value (lfoSources[0]);

        if (history)
            for (auto& ring : display.modHistory)
                ring.push (*history);

        return;
    }

    for (std::size_t i = 0; i < lfos.size(); ++i)
        if (const auto history = advanceLfo (i, numFrames, onlyLastFrame))
            display.modHistory[i].push (*history);
}

void ModSources::advance (std::span<const Stereo> input, bool isSilent, bool onlyLastFrame) noexcept
{
    const auto& [first, second] = envelopes;

    if (envelopesAreTwins)
    {
        advanceEnvelope (0, input, isSilent, first.isInUse || second.isInUse);

        if (second.isInUse)
            std::copy_n (value (envelopeSources[0]).begin(), input.size(), value (envelopeSources[1]).begin());
    }
    else
    {
        advanceEnvelope (0, input, isSilent, first.isInUse);
        advanceEnvelope (1, input, isSilent, second.isInUse);
    }

    advanceLfos (input.size(), onlyLastFrame);
    modFrameCounter = (modFrameCounter + input.size()) % EngineDisplay::modHistoryInterval;
}

void ModSources::noteOn() noexcept
{
    for (auto& lfo : lfos)
    {
        if (lfo.trigger != LfoTrigger::free)
        {
            lfo.state.phase.restart();
            lfo.state.oneShotDone = false;
        }
    }

    for (auto& envelope : envelopes)
        if (envelope.followsNotes)
            envelope.state.retrigger();
}

} // namespace Thudmesh
