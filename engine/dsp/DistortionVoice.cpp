/*
 * Turns frames into distorted ones with the curve that the settings name, then blends them with
 * the dry signal. DistortionDesign::update must run before the voice whenever a setting changes,
 * since it works out the values that the voice reads. What lasts from frame to frame, such as
 * filters, phases and the held frame, lives in the voice. Single frames go through `shape`, while
 * runs take one of three routes: tangent first, frame by frame, or a plain curve over the whole
 * run.
 */
#include "engine/dsp/DistortionVoice.h"

#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/ToneSmoother.h"
#include "engine/dsp/simd/VectorMath.h"

namespace Thudmesh
{

namespace
{
constexpr double warbleHz = 5.0;
constexpr float warbleDepth = 0.2f;
constexpr double slowestDecimatorHz = 150.0;

// Drive sets how long a frame is held: 1 or less gives 2 frames (0.5 cycles per frame), 3 gives
// 22. The slowest rate bounds this, so at 48 kHz no frame is held longer than 48000 / 150 = 320.
double decimatorCyclesPerFrame (float drive, double sampleRate) noexcept
{
    const auto framesHeld = 10.0 * std::max (drive - 1.0, 0.0) + 2.0;
    return std::max (1.0 / framesHeld, slowestDecimatorHz / sampleRate);
}

Stereo processWaveshape (Stereo x, const DistortionSettings& settings) noexcept
{
    const auto* table = settings.drawnCurve;
    // The table is read from 0 to 1, so -1 maps to 0, 0 to 0.5 and 1 to 1. The clip below comes
    // first to keep the driven input within the table.
    const auto shape = [table] (float v)
    { return table != nullptr ? lookupCurveTable (*table, 0.5f * v + 0.5f) : std::sin (v); };

    return eachSample (hardClip (x * settings.drive + Stereo::both (settings.bias)), shape);
}
} // namespace

void DistortionDesign::update (const DistortionSettings& newSettings) noexcept
{
    // A first call with default settings returns here too, so the initial values of the members
    // have to suit those defaults. The drawn curve compares by address alone, which suffices
    // because its table is read at each frame and nothing here is derived from it.
    if (newSettings == settings)
        return;

    settings = newSettings;
    mix = fromPercent (settings.mixPercent);
    tone = fromPercent (settings.tonePercent);

    switch (settings.curve)
    {
        // Here drive is a percentage, not the factor it is for most curves. The makeup brings an
        // input of 1 back to 1: a gain of 2 gives tanh 2 = 0.964, times 1.037.
        case DistCurveType::saturator:
            saturatorGain = driveGain (fromPercent (settings.drive));
            saturatorMakeup = 1.0f / std::tanh (saturatorGain);
            break;

        case DistCurveType::decimator: cyclesPerFrame = decimatorCyclesPerFrame (settings.drive, sampleRate); break;
        case DistCurveType::warble: cyclesPerFrame = warbleHz / sampleRate; break;

        case DistCurveType::resonator:
            resonator = ResonatorCombCoefficients::make (settings.resonatorHz, resonatorFeedback (tone), sampleRate);
            break;

        case DistCurveType::resonatorEven:
        case DistCurveType::resonatorOdd:
        {
            const auto odd = settings.curve == DistCurveType::resonatorOdd;
            designPeaks (peaks, computeResonatorPeaks (settings.resonatorHz, tone, odd), sampleRate);
            break;
        }

        // The curve's answer to the bias alone, worked out once here and subtracted from each
        // frame of a plain curve.
        default: shapedBias = applyDistortionCurve (settings.bias, settings.curve); break;
    }
}

void DistortionVoice::reset() noexcept
{
    resonators.reset();
    toneSmoother.reset();
    heldFrame = {};
    decimatorPhase.reset();
    warblePhase.reset();
}

/** A curve that `shape` leaves to applyDistortionCurve. */
bool DistortionVoice::isPlainCurve (DistCurveType curve) noexcept
{
    switch (curve)
    {
        // This list has to match what `shape` handles itself. A curve missing here would go
        // straight to applyDistortionCurve in a run, yet through its own code in `process`.
        case DistCurveType::saturator:
        case DistCurveType::clipDistortion:
        case DistCurveType::decimator:
        case DistCurveType::warble:
        case DistCurveType::waveshape:
        case DistCurveType::resonator:
        case DistCurveType::resonatorEven:
        case DistCurveType::resonatorOdd: return false;
        default: return true;
    }
}

/** How much a curve that begins with the tangent of its input scales it first; 0 for one that does not. */
float DistortionVoice::tangentDrive (const DistortionDesign& design) noexcept
{
    switch (design.settings.curve)
    {
        case DistCurveType::saturator: return design.saturatorGain;
        case DistCurveType::resonator:
        case DistCurveType::resonatorEven:
        case DistCurveType::resonatorOdd: return design.settings.drive;
        default: return 0.0f;
    }
}

/** What those curves make of their tangent. */
Stereo DistortionVoice::afterTangent (Stereo tangent, const DistortionDesign& design) noexcept
{
    switch (design.settings.curve)
    {
        case DistCurveType::saturator: return applyTone (toneSmoother, tangent * design.saturatorMakeup, design.tone);
        case DistCurveType::resonator: return processResonatorComb (resonators.lines, tangent, design.resonator);
        default: return resonators.harmonics.process (tangent, design.peaks);
    }
}

void DistortionVoice::processRun (std::span<Stereo> frames, const DistortionDesign& design) noexcept
{
    const auto& settings = design.settings;

    // The tangents of the whole run first, in vector passes; then what each frame makes of its own.
    if (const auto drive = tangentDrive (design); drive != 0.0f)
    {
        // A buffer apart from `frames`, because the mix still needs the dry input. The run must
        // fit in one PerFrame.
        PerFrame<Stereo> tangents;
        const auto run = std::span (tangents).first (frames.size());
        std::ranges::transform (frames, run.begin(), [drive] (Stereo x) { return x * drive; });
        VectorMath::tanhEach (run);

        // Strictly in order: afterTangent moves filter state on with each frame, whereas the
        // tangent has no memory and could be taken ahead.
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = mixed (frames[i], afterTangent (run[i], design), design);

        return;
    }

    // Waveshape keeps no state, but it may read a drawn table, which applyDistortionCurve is not
    // given.
    if (! isPlainCurve (settings.curve))
    {
        for (auto& frame : frames)
            frame = process (frame, design);

        return;
    }

    // Stage by stage, so that the curve takes the whole run in vector passes.
    PerFrame<Stereo> shaped;
    const auto driven = std::span (shaped).first (frames.size());
    std::ranges::transform (frames, driven.begin(), [&] (Stereo x) { return drivenInto (x, settings); });
    applyDistortionCurve (valuesOf (driven), settings.curve);
    const auto bias = Stereo::both (design.shapedBias);

    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = mixed (frames[i], driven[i] - bias, design);
}

Stereo DistortionVoice::drivenInto (Stereo x, const DistortionSettings& settings) noexcept
{
    return x * settings.drive + Stereo::both (settings.bias);
}

/** What the bias alone gives is taken off again, so that silence stays silent. */
Stereo DistortionVoice::plainCurve (Stereo driven, const DistortionDesign& design) noexcept
{
    return applyDistortionCurve (driven, design.settings.curve) - Stereo::both (design.shapedBias);
}

Stereo DistortionVoice::shape (Stereo x, const DistortionDesign& design) noexcept
{
    const auto& settings = design.settings;

    // The single-frame counterpart of the tangent route in processRun, with softClip in place of
    // tanhEach. A change to one route has to be made in the other.
    if (const auto drive = tangentDrive (design); drive != 0.0f)
        return afterTangent (softClip (x * drive), design);

    switch (settings.curve)
    {
        case DistCurveType::clipDistortion: return processToneClipper (x, design);
        case DistCurveType::decimator: return processDecimator (x, design);
        case DistCurveType::warble: return processWarble (x, design);
        case DistCurveType::waveshape: return processWaveshape (x, settings);
        default: break;
    }

    return plainCurve (drivenInto (x, settings), design);
}

Stereo DistortionVoice::processToneClipper (Stereo x, const DistortionDesign& design) noexcept
{
    const auto bias = Stereo::both (design.settings.bias);
    // The bias comes off before the tone filter, so silence gives bias - bias = 0 as long as the
    // bias itself is not clipped.
    return applyTone (toneSmoother, hardClip (x * design.settings.drive + bias) - bias, design.tone);
}

Stereo DistortionVoice::processDecimator (Stereo x, const DistortionDesign& design) noexcept
{
    // Drive sets only the rate here, not the level. The input is made finite before it is stored,
    // as one bad frame would otherwise be repeated for the whole hold.
    if (decimatorPhase.advance (design.cyclesPerFrame))
        heldFrame = finiteOrZero (x);

    return heldFrame;
}

Stereo DistortionVoice::processWarble (Stereo x, const DistortionDesign& design) noexcept
{
    // The drive swings by a fifth either way: a drive of 2 moves between 1.6 and 2.4. The phase is
    // read before it advances, so the first frame after a reset uses the starting phase.
    const auto drive = design.settings.drive * (1.0f + warbleDepth * warblePhase.sine());
    warblePhase.advance (design.cyclesPerFrame);
    return applyDistortionCurve (x * drive, DistCurveType::waveshape);
}

} // namespace Thudmesh
