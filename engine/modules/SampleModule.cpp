/*
 * Plays the trimmed region of the slot's sample, one frame for each call. update() turns the
 * parameters into plain numbers and finds the region, whose raw pointers hold only until the next
 * update. process() then reads a frame at the play position, shapes it and moves the position on,
 * or gives silence. The position counts source frames from the region's start, also in reverse,
 * and its share of the region drives the fades and both curves.
 */
#include "engine/modules/SampleModule.h"

#include "engine/dsp/CurveLookup.h"

namespace Thudmesh
{

namespace
{
// Fades, as shares of the region, and pitch ranges that are no larger than this count as none.
constexpr float negligible = 0.0001f;
} // namespace

void SampleModule::update() noexcept
{
    const auto& sample = slot.sample();
    updateRegion (sample.buffer.get());

    isLooping = slot.choice<SampleMode> (Param::utilSampleMode) == SampleMode::loop;
    isReversed = slot.isOn (Param::utilSampleReverse);
    fadeIn = slot.plain (Param::utilSampleFadeIn);
    fadeOut = slot.plain (Param::utilSampleFadeOut);
    dcOffset = slot.plain (Param::utilSampleDcOffset);
    level = editGain.get (slot.plain (Param::utilSampleEditGain)) * slot.modulated (Param::utilSampleLevel) / 100.0f;
    // A sample of 44100 Hz in an engine at 88200 Hz steps by 0.5, and 12 semitones up make that 1.
    // A sample without a rate is read as if it had the engine's.
    step =
        pitchRatio.get (slot.modulated (Param::utilSamplePitch)) * (sample.rate > 0.0 ? sample.rate / sampleRate : 1.0);

    pitchEnvRange = slot.modulated (Param::utilSamplePitchEnvAmount);
    pitchCurve = pitchEnvRange > negligible ? slot.curve (CurveKind::samplePitchEnvCurve) : nullptr;
    ampCurve = slot.curve (CurveKind::sampleAmpEnvCurve);
}

void SampleModule::updateRegion (const juce::AudioBuffer<float>* buffer) noexcept
{
    // Cleared first, so that a return without a buffer leaves process() silent and the old
    // pointers unread.
    span = 0;

    if (buffer == nullptr || buffer->getNumSamples() == 0)
        return;

    const auto length = buffer->getNumSamples();
    const auto frameAt = [&] (Param trim) { return (int) ((float) length * slot.plain (trim)); };
    const auto start = std::min (frameAt (Param::utilSampleStart), length - 1);

    // At least one frame always remains: with 1000 frames, a start of 0.75 and an end of 0.25 give
    // frames 750 to 751, a span of 1.
    span = limit (frameAt (Param::utilSampleEnd), start + 1, length) - start;
    region = { buffer->getReadPointer (0, start),
               buffer->getReadPointer (buffer->getNumChannels() > 1 ? 1 : 0, start) };
}

Stereo SampleModule::process (Stereo) noexcept
{
    const auto y = span > 0 && (isLooping || samplePlaying) ? playSampleFrame() : Stereo {};
    publishPosition();
    return y;
}

void SampleModule::noteOn() noexcept
{
    // In a loop a note leaves the position alone.
    if (slot.choice<SampleMode> (Param::utilSampleMode) == SampleMode::midiTrigger)
        rewind (true);
}

void SampleModule::rewind (bool play) noexcept
{
    samplePos = 0.0;
    samplePlaying = play;
    publishPosition();
}

void SampleModule::publishPosition() noexcept
{
    slot.display.samplePos = samplePos;
    slot.display.samplePlaying = samplePlaying;
}

Stereo SampleModule::playSampleFrame() noexcept
{
    // A one-shot ends here, on the call after its last frame. A region that update() has shortened
    // can also leave the position past its end.
    if (samplePos >= span)
    {
        if (! isLooping)
        {
            samplePlaying = false;
            return {};
        }

        samplePos = std::fmod (samplePos, span);
    }

    const auto progress = (float) (samplePos / span);
    // In reverse with a span of 100, position 0 reads frame 99.
    const auto frame = interpolateSampleCubic (isReversed ? span - 1 - samplePos : samplePos);

    samplePos += stepAt (progress);

    // One subtraction keeps the fraction, so the loop's timing doesn't drift; a step longer than
    // the region leaves the rest to fmod on the next call.
    if (! std::isfinite (samplePos))
        samplePos = 0.0;
    else if (isLooping && samplePos >= span)
        samplePos -= span;

    // The offset comes off before the gain, so it doesn't remain when the sound fades.
    return finiteOrZero ((frame - Stereo::both (dcOffset)) * (level * envelopeGain (progress)));
}

/** A Catmull-Rom spline through the four frames around a point of the region. */
Stereo SampleModule::interpolateSampleCubic (double readPoint) const noexcept
{
    const auto whole = std::floor (readPoint);
    const auto t = (float) (readPoint - whole);
    const auto before = std::max ((int) whole, 0);
    const auto after = std::min (before + 1, span - 1);

    const auto y0 = readSampleClamped (before - 1), y1 = readSampleClamped (before);
    const auto y2 = readSampleClamped (after), y3 = readSampleClamped (after + 1);

    const auto cubic = 1.5f * (y1 - y2) + 0.5f * (y3 - y0);
    const auto quadratic = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    // At t = 0 this is y1 and at t = 1 it is y2, so neighbouring pieces join.
    return ((cubic * t + quadratic) * t + 0.5f * (y2 - y0)) * t + y1;
}

/** One step past an end of the region lies its other end in a loop, and the same end again otherwise. */
Stereo SampleModule::readSampleClamped (int index) const noexcept
{
    // With a span of 100 in a loop, -1 becomes 99 and 100 becomes 0.
    if (index < 0 || index >= span)
        index = isLooping ? (index + span) % span : limit (index, 0, span - 1);

    return { region[0][index], region[1][index] };
}

// Progress follows playing order, so a reversed sample still fades in at what is heard first.
// Overlapping fades multiply.
float SampleModule::envelopeGain (float progress) const noexcept
{
    auto gain = lookupGainCurve (ampCurve, progress);

    if (fadeIn > negligible && progress < fadeIn)
        gain *= progress / fadeIn;

    if (fadeOut > negligible && progress > 1.0f - fadeOut)
        gain *= (1.0f - progress) / fadeOut;

    return gain;
}

// The curve scales the range in semitones: 0.5 of a range of 24 is 12, which doubles the step.
double SampleModule::stepAt (float progress) const noexcept
{
    return pitchCurve != nullptr ? step * semitonesToRatio (lookupCurveTable (*pitchCurve, progress) * pitchEnvRange)
                                 : step;
}

} // namespace Thudmesh
