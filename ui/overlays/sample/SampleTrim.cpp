/*
 * Works out, from a slot's trim parameters, the level of the fades at a position and the place of
 * the playback marker, both in shares of the whole sample.
 */
#include "ui/overlays/sample/SampleTrim.h"

#include "engine/dsp/Math.h"
#include "model/LiveParameters.h"

namespace Thudmesh
{

SampleTrim SampleTrim::read (const LiveParameters& params, int slot)
{
    const auto share = [&] (Param param) { return limit (params.get ({ slot, param }), 0.0f, 1.0f); };

    return { share (Param::utilSampleStart), share (Param::utilSampleEnd), share (Param::utilSampleFadeIn),
             share (Param::utilSampleFadeOut), params.isOn ({ slot, Param::utilSampleReverse }) };
}

SampleTrim SampleTrim::sorted() const noexcept
{
    return { std::min (start, end), std::max (start, end), fadeIn, fadeOut, reversed };
}

float SampleTrim::envelopeAt (float position) const noexcept
{
    const auto along = (position - start) / length();
    const auto played = reversed ? 1.0f - along : along;

    // Positions outside the trim keep their full level, so the cut parts stay visible in the
    // waveform.
    if (played < 0.0f || played > 1.0f)
        return 1.0f;

    const auto ramp = [] (float distance, float fade)
    { return fade > shortestFade ? std::min (distance / fade, 1.0f) : 1.0f; };
    return ramp (played, fadeIn) * ramp (1.0f - played, fadeOut);
}

std::optional<float> SampleTrim::positionAfter (double framesPlayed, int numFrames) const noexcept
{
    const int first = std::clamp ((int) ((double) start * numFrames), 0, numFrames - 1);
    const int span = std::clamp ((int) ((double) end * numFrames), first + 1, numFrames) - first;

    if (span <= 1)
        return {};

    // With a trim from 0.25 to 0.75 of 1000 frames the span is 500. After 100 frames the distance
    // is 0.2 * 0.5 = 0.1, giving 0.35, or 0.65 in reverse.
    const auto distance = (float) limit (framesPlayed / span, 0.0, 1.0) * length();
    return reversed ? end - distance : start + distance;
}

} // namespace Thudmesh
