#pragma once

#include "engine/AnalysisRing.h"

namespace Thudmesh
{

/** All that one slot shows of its running module. The audio thread writes, the editor reads.
    A single meter shows the left channel.
*/
struct SlotDisplay
{
    /** Gives every meter the value that it has before its module runs. A sample's position is no meter. */
    void resetMeters() noexcept;
    void clearRings() noexcept;

    // Easy Compressor, and Advanced Compressor in Normal mode
    Relaxed<float> gainChangeDb;         // 0 or negative
    Relaxed<float> compressorInputLevel; // linear

    // Advanced Compressor in OTT mode: low, mid, high
    std::array<Relaxed<float>, 3> downGainDb; // 0 or negative
    std::array<Relaxed<float>, 3> upGainDb;   // 0 or positive

    // Transient Shaper, linear
    Relaxed<float> fastEnvelope;
    Relaxed<float> slowEnvelope;

    Relaxed<float> limiterGain;      // 1 is no reduction
    Relaxed<float> gateGain;         // 0 closed to 1 open
    Relaxed<float> shapeAmount;      // how far the Sub Generator bends its sine
    Relaxed<float> envPhase;         // the Pitch Envelope's place in its curve, 0..1
    Relaxed<float> autoFilterCutoff; // Hz, after envelope and LFO

    // Sample
    Relaxed<double> samplePos; // source frames from the start of the trimmed region
    Relaxed<bool> samplePlaying;

    StereoRing scopeRing;
    StereoRing compressorInHistory;
    StereoRing compressorOutHistory;

    // The signal under a drawn curve: Waveshape fills the input in time order, the Volume Shaper both by position.
    StereoRing curveInputRings;
    StereoRing curveOutputRings;

    struct
    {
        StereoRing input;
        StereoRing output;
    } eqAnalysisRings;
};

} // namespace Thudmesh
