#pragma once

#include "engine/Run.h"
#include "engine/dsp/DistortionCurves.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/OnePole.h"
#include "engine/dsp/Resonators.h"
#include "model/CurveTable.h"

namespace Thudmesh
{

struct DistortionSettings
{
    DistCurveType curve = DistCurveType::softClip;
    float drive = 1.0f;
    float bias = 0.0f;
    float mixPercent = 0.0f;
    float tonePercent = 0.0f; // the resonators take it as their amount
    float resonatorHz = 0.0f;
    const CurveTable* drawnCurve = nullptr; // of Waveshape, which is a sine without one

    bool operator== (const DistortionSettings&) const = default;
};

/** The coefficients of any distortion curve. One design serves both channels and every pass. */
class DistortionDesign
{
public:
    explicit DistortionDesign (double rate) noexcept : sampleRate (rate) {}

    /** Costs one comparison unless a setting differs. */
    void update (const DistortionSettings&) noexcept;

private:
    friend class DistortionVoice;

    double sampleRate;
    DistortionSettings settings;
    float mix = 0.0f, tone = 0.0f;

    // Only those of the current curve are up to date.
    float shapedBias = 0.0f;
    float saturatorGain = 1.0f, saturatorMakeup = 1.0f;
    double cyclesPerFrame = 0.0;
    ResonatorCombCoefficients resonator {};
    CascadeCoefficients<numResonatorPeaks> peaks {};
};

/** The running state of one stereo distortion of any curve. */
class DistortionVoice
{
public:
    DistortionVoice (Arena& arena, double sampleRate) : resonators (arena, sampleRate) {}

    /** The design's curve, blended with `x` by its mix. */
    Stereo process (Stereo x, const DistortionDesign& design) noexcept { return mixed (x, shape (x, design), design); }

    /** A run in place, the same as `process` frame by frame. */
    void processRun (std::span<Stereo> frames, const DistortionDesign&) noexcept;

    void reset() noexcept;

    ResonatorState resonators;

private:
    Stereo shape (Stereo x, const DistortionDesign&) noexcept;
    static bool isPlainCurve (DistCurveType) noexcept;
    static Stereo drivenInto (Stereo x, const DistortionSettings&) noexcept;
    static Stereo plainCurve (Stereo driven, const DistortionDesign&) noexcept;

    static Stereo mixed (Stereo dry, Stereo shaped, const DistortionDesign& design) noexcept
    {
        return finiteOrZero (crossfade (dry, shaped, design.mix));
    }
    static float tangentDrive (const DistortionDesign&) noexcept;
    Stereo afterTangent (Stereo tangent, const DistortionDesign&) noexcept;
    Stereo processToneClipper (Stereo x, const DistortionDesign&) noexcept;
    Stereo processDecimator (Stereo x, const DistortionDesign&) noexcept;
    Stereo processWarble (Stereo x, const DistortionDesign&) noexcept;

    StereoOnePoleState toneSmoother;
    Stereo heldFrame {};
    LfoPhase decimatorPhase, warblePhase;
};

} // namespace Thudmesh
