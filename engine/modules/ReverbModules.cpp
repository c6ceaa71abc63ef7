/*
 * Adds reverb in two modules: one switches between the framework's room reverb and a spring, the
 * other runs a feedback delay network through a highpass and a lowpass. Both can process a single
 * frame or a whole run, and the run versions save work by doing part of it for many frames at
 * once. Before making sound, both check whether the mode has changed; if so they clear the old
 * tail, and `modeFade` eases in the new one. A note can also clear the tail if its trigger
 * parameter is on.
 */
#include "engine/modules/ReverbModules.h"

#include "engine/dsp/simd/RunArithmetic.h"

namespace Thudmesh
{

namespace
{
/** A plate is never very small or very large, and grows duller with its size instead of by the knob. */
juce::Reverb::Parameters roomParameters (ReverbMode mode, float size, float damping, float mix) noexcept
{
    // A plate's size runs from 0.25 to 0.7 and its damping from 0 to 0.5. A size of 0.5 gives
    // 0.475 and 0.25.
    constexpr float smallestPlate = 0.25f, plateSizeSpan = 0.45f, dullestPlate = 0.5f;
    const auto isPlate = mode == ReverbMode::plate;

    return { .roomSize = isPlate ? smallestPlate + plateSizeSpan * size : size,
             .damping = isPlate ? dullestPlate * size : damping,
             .wetLevel = mix,
             .dryLevel = 1.0f - mix };
}
} // namespace

ReverbModule::ReverbModule (const ModuleSetup& setup) : Module (setup), springState (setup.arena, sampleRate) {}

void ReverbModule::update() noexcept
{
    const auto size = slot.modulated (Param::utilReverbSize);
    const auto damping = slot.modulated (Param::utilReverbDamp);

    mode = slot.choice<ReverbMode> (Param::utilReverbMode);
    mix = fromPercent (slot.modulated (Param::utilReverbMix));

    // Asked for again at each update until the slot provides one, then kept. Until then the room
    // and plate modes pass their input through.
    if (room == nullptr)
        room = slot.roomReverb();

    // The room mixes wet and dry itself through these parameters, whereas the spring is mixed in
    // `processSpringReverb`.
    if (mode == ReverbMode::spring)
        springDesign.get (size, damping, sampleRate);
    else if (room != nullptr)
        room->setParameters (roomParameters (mode, fromPercent (size), fromPercent (damping), mix));
}

Stereo ReverbModule::process (Stereo x) noexcept
{
    // The tail has to go before the new mode makes its first frame, or remains of earlier sound
    // would be heard in it.
    if (modeFade.detectReverbModeChange ((int) mode))
        clearTail();

    return modeFade.fadeIn (x, mode == ReverbMode::spring ? processSpringReverb (x) : processRoom (x));
}

Stereo ReverbModule::processRoom (Stereo x) noexcept
{
    if (room == nullptr) [[unlikely]]
        return x;

    room->processStereo (&x.left, &x.right, 1);
    // Tells `clearTail` that the room holds something. It is set just after a call through `room`,
    // so it also implies that the pointer is not null.
    roomHasRun = true;

    // A bad value would keep circulating in the reverb, so the whole tail is dropped and this
    // frame's bad channel becomes zero.
    if (! isFinite (x)) [[unlikely]]
        clearTail();

    return finiteOrZero (x);
}

/** The framework's reverb costs least when it is given many frames at once. */
void ReverbModule::processRun (std::span<Stereo> frames, RunSteps& steps) noexcept
{
    // Moving parameters need new settings within the run, and the spring and a missing room gain
    // nothing from the batch, so the base class handles these.
    if (steps.isMoving() || mode == ReverbMode::spring || room == nullptr)
        return Module::processRun (frames, steps);

    if (modeFade.detectReverbModeChange ((int) mode))
        clearTail();

    // The framework takes one array per channel, so the frames are split here and joined again
    // below. The run must fit into a `PerFrame`.
    PerFrame<float> left, right;

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        left[i] = frames[i].left;
        right[i] = frames[i].right;
    }

    room->processStereo (left.data(), right.data(), (int) frames.size());
    roomHasRun = true;

    // The joined frames overwrite the input, so it is copied first if the fade still needs it as
    // its dry side.
    const auto isFading = modeFade.isFading();
    PerFrame<Stereo> dry;

    if (isFading) [[unlikely]]
        std::ranges::copy (frames, dry.begin());

    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = { left[i], right[i] };

    // A tail that has overflowed goes at the end of the run rather than at the frame.
    if (! isWithin (frames, std::numeric_limits<float>::max())) [[unlikely]]
    {
        clearTail();
        keepFinite (frames);
    }

    if (isFading) [[unlikely]]
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = modeFade.fadeIn (dry[i], frames[i]);
}

Stereo ReverbModule::processSpringReverb (Stereo x) noexcept
{
    return finiteOrZero (crossfade (x, springState.process (x, *springDesign), mix));
}

void ReverbModule::reset() noexcept
{
    clearTail();
    modeFade.reset();
}

void ReverbModule::noteOn() noexcept
{
    if (slot.isOn (Param::utilReverbTrigger))
        clearTail();
}

void ReverbModule::clearTail() noexcept
{
    // Resets the room if it has run since the last clear, so repeated clears skip that work.
    if (std::exchange (roomHasRun, false))
        room->reset();

    springState.reset();
}

void AdvancedReverbModule::update() noexcept
{
    mode = slot.choice<AdvReverbMode> (Param::utilAdvReverbMode);
    width = fromPercent (slot.modulated (Param::utilAdvReverbWidth));
    mix = fromPercent (slot.modulated (Param::utilAdvReverbMix));

    design = FeedbackDelayNetwork::Coefficients::make (
        mode, slot.modulated (Param::utilAdvReverbSize), slot.modulated (Param::utilAdvReverbDecay),
        slot.modulated (Param::utilAdvReverbDepth), slot.modulated (Param::utilAdvReverbPreDelay), sampleRate);

    // The two filters always leave some of the tail.
    constexpr float highestHighpassHz = 19000.0f, lowestLowpassHz = 40.0f;
    highpass.get (std::min (slot.modulated (Param::utilAdvReverbHighPass), highestHighpassHz), sampleRate);
    lowpass.get (std::max (slot.modulated (Param::utilAdvReverbLowPass), lowestLowpassHz), sampleRate);
}

Stereo AdvancedReverbModule::process (Stereo x) noexcept
{
    // `reset` leaves `modeFade` alone, so the fade that the mode change has just begun goes on.
    if (modeFade.detectReverbModeChange ((int) mode))
        reset();

    Stereo drift;
    advancedReverbState.driftOverRun ({ &drift, 1 }, design);
    return processWithDrift (x, drift);
}

/** The mode holds through a run, so its drift can be worked out first; the steps make the rest of the design. */
void AdvancedReverbModule::processRun (std::span<Stereo> frames, RunSteps& steps) noexcept
{
    if (frames.empty())
        return;

    // The first step comes before the mode check and the drift, so both see the settings of the
    // run's first frame.
    steps.step (0);

    if (modeFade.detectReverbModeChange ((int) mode))
        reset();

    PerFrame<Stereo> drift;
    // The drift of all frames comes from the design as it stands at the first frame, even if later
    // steps change it.
    advancedReverbState.driftOverRun (std::span (drift).first (frames.size()), design);

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        // Step 0 was taken above and must not be repeated.
        if (i > 0)
            steps.step (i);

        frames[i] = processWithDrift (frames[i], drift[i]);
    }
}

Stereo AdvancedReverbModule::processWithDrift (Stereo x, Stereo drift) noexcept
{
    // The network is fed the mono middle of the input, so the stereo image of the tail comes from
    // the network itself.
    auto tail = advancedReverbState.process (x.mid(), design, drift);
    // Width 0 puts the tail's middle on both sides, and width 1 leaves the tail as it is.
    tail = crossfade (Stereo::both (tail.mid()), tail, width);
    tail = processOnePoleHighpass (highpassState, tail, *highpass);
    tail = processOnePoleLowpass (lowpassState, tail, *lowpass);

    // The fade gain applies to the tail alone, so the dry signal does not dip when the mode
    // changes. It moves on with each call, so it must be taken once per frame.
    return finiteOrZero (crossfade (x, modeFade.nextGain() * tail, mix));
}

void AdvancedReverbModule::reset() noexcept
{
    advancedReverbState.reset();
    highpassState.reset();
    lowpassState.reset();
}

void AdvancedReverbModule::noteOn() noexcept
{
    if (slot.isOn (Param::utilAdvReverbTrigger))
        reset();
}

} // namespace Thudmesh
