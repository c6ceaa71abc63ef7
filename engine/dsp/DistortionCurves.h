#pragma once

#include "engine/dsp/Stereo.h"
#include "model/Choices.h"

#include <span>

namespace Thudmesh
{

/** The transfer function of a curve. One that needs state, and so has none, counts as Soft clip. */
float applyDistortionCurve (float x, DistCurveType) noexcept;

/** The same of many values in place, their tangents in vector passes. */
void applyDistortionCurve (std::span<float> values, DistCurveType) noexcept;

inline Stereo applyDistortionCurve (Stereo x, DistCurveType curve) noexcept
{
    return { applyDistortionCurve (x.left, curve), applyDistortionCurve (x.right, curve) };
}

/** The Waveshaper's curve wherever no drawn one takes its place. */
constexpr DistCurveType waveshaperCurveOf (WaveshaperMode mode, WaveshaperCharacter character) noexcept
{
    const auto isHard = character == WaveshaperCharacter::hard;

    if (mode == WaveshaperMode::fold)
        return isHard ? DistCurveType::wavewrap : DistCurveType::foldback;

    return isHard ? DistCurveType::hardClip : DistCurveType::softClip;
}

/** The transfer function of the Clipper; `ceiling` is linear. */
float applyClipperCurve (float x, float ceiling, ClipperType) noexcept;

/** The same of many frames in place, the soft curve's tangents in vector passes. */
void applyClipperCurve (std::span<Stereo> frames, float ceiling, ClipperType) noexcept;

} // namespace Thudmesh
