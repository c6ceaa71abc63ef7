#include "ui/canvas/cards/CardControlSpec.h"

namespace Thudmesh
{

namespace
{
using Controls = std::vector<CardControlSpec>;
using enum Param;

constexpr CardControlSpec mix { wet, "Mix" };

// clang-format off
Controls filterControls (FilterType type)
{
    const auto labelled = [] (const char* cutoff, const char* resonance, const char* drive = "Drive") -> Controls
    {
        return { { filterType, "Type" }, { filterCutoff, cutoff }, { filterReso, resonance },
                 { filterDrive, drive }, mix };
    };

    using enum FilterType;

    switch (type)
    {
        case combPlus: case combMinus: case resonator:
        case phaserPlus: case phaserMinus:
        case flangerPlus: case flangerMinus:   return labelled ("Freq", "Feedback");
        case formant:                          return labelled ("Vowel", "Reso");
        case am: case chorus:                  return labelled ("Rate", "Depth");
        case peak:                             return labelled ("Freq", "Gain");
        case resonatorEven: case resonatorOdd: return labelled ("Freq", "Range");
        case sampleHold:                       return labelled ("Freq", "Reso", "Rate");
        default:                               return labelled ("Cutoff", "Reso");
    }
}

Controls distortionControls (DistCurveType type)
{
    constexpr CardControlSpec curve { distCurve, "Curve" }, blend { distMix, "Blend" };

    using enum DistCurveType;

    switch (type)
    {
        case clipDistortion: return { curve, { distDrive, "Clip" }, { distBias, "Symmetry" }, mix, blend };
        case decimator:      return { curve, { distDrive, "Drive" }, blend, mix };
        case resonator:
        case resonatorEven:
        case resonatorOdd:   return { curve, { distFreq, "Freq" }, { distTone, "Range" }, mix, blend };
        default:             return { curve, { distDrive, "Drive" }, { distBias, "Bias" }, mix, blend };
    }
}

Controls dynamicsControls (DynamicsType type)
{
    constexpr CardControlSpec threshold { dynThreshold, "Thresh" }, ratio { dynRatio, "Ratio" },
                              attack { dynAttack, "Attack" }, release { dynRelease, "Release" },
                              ceiling { dynCeiling, "Ceiling" };

    using enum DynamicsType;

    switch (type)
    {
        case easyCompressor:     return { threshold, ratio, attack, mix };
        case transientShaper:    return { attack, { dynSustain, "Sustain" }, { dynAmount, "Amount" }, mix };
        case limiter:            return { ceiling, release, mix };
        case gate:               return { threshold, attack, release, mix };
        case advancedCompressor: return { threshold, ratio, mix };
        default:                 return { { dynClipperType, "Type" }, ceiling, { dynMakeup, "Drive" }, mix };
    }
}

Controls eqControls (EqMode mode)
{
    constexpr CardControlSpec offset { eqFreqOffset, "Offset" }, gain { eqGainOut, "Gain" };

    if (mode == EqMode::easy)
        return { { eqParam (eqGain1, 0), "Low" }, { eqParam (eqGain1, 1), "Mid" }, { eqParam (eqGain1, 2), "High" },
                 offset, gain, mix };

    return { { eqOffset, "Drive" }, offset, gain, mix };
}

Controls utilityControls (UtilityType type, bool tempoSynced)
{
    const auto timing = [tempoSynced] (Param division, CardControlSpec unsynced)
    {
        return tempoSynced ? CardControlSpec { division, "Div" } : unsynced;
    };

    using enum UtilityType;

    switch (type)
    {
        case gain:           return { { utilGain, "Gain" }, mix };
        case pan:            return { { utilPan, "Pan" }, mix };
        case stereoWidth:    return { { utilWidth, "Width" }, mix };
        case delay:          return { timing (utilDelayDivision, { utilDelayTime, "Time" }),
                                      { utilDelayFeedback, "Feedback" }, { utilDelayMix, "Mix" } };
        case reverb:         return { { utilReverbSize, "Size" }, { utilReverbDamp, "Damp" },
                                      { utilReverbMix, "Mix" } };
        case phaser:         return { timing (utilPhaserDivision, { utilPhaserRate, "Rate" }),
                                      { utilPhaserDepth, "Depth" }, { utilPhaserMix, "Mix" } };
        case chorus:         return { { utilChorusRate, "Rate" }, { utilChorusDepth, "Depth" },
                                      { utilChorusMix, "Mix" } };
        case bandSplit:      return { { utilMbLowMidFreq, "Low X" }, { utilMbMidHighFreq, "High X" },
                                      { utilMbMix, "Mix" } };
        case sample:         return { { utilSampleMode, "Mode" }, { utilSampleLevel, "Level" }, mix,
                                      { utilSamplePitch, "Pitch" }, { utilSamplePitchEnvAmount, "Pitch Rng" } };
        case ringMod:        return { { utilRingModMix, "Mix" } };
        case fm:             return { { utilFmAmount, "Amount" }, { utilFmMix, "Mix" } };
        case sampleDelay:    return { { utilSampleDelayLink, "Link" }, { utilSampleDelayL, "Left" },
                                      { utilSampleDelayR, "Right" }, mix };
        case reverser:       return { timing (utilReverserDivision, { utilReverserWindow, "Window" }),
                                      { utilReverserMix, "Mix" } };
        case dcFilter:       return { { utilDcFilterCutoff, "Cutoff" }, mix };
        case volumeShaper:   return { timing (utilVolShaperDivision, { utilVolShaperRate, "Rate" }),
                                      { utilVolShaperSmooth, "Smooth" }, { utilVolShaperMix, "Mix" } };
        case clipDistortion: return { { utilClipDrive, "Drive" }, { utilClipSymmetry, "Symmetry" },
                                      { utilClipMix, "Mix" } };
        case phatFilter:     return { { utilDonkeyFilterType, "Filter" }, { utilDonkeyCutoff, "Cutoff" },
                                      { utilDonkeyReso, "Reso" }, { utilDonkeyFilterMix, "Mix" } };
        case autoFilter:     return { { utilAutoFilterType, "Filter" }, { utilAutoFilterCutoff, "Cutoff" },
                                      { utilAutoFilterReso, "Reso" }, { utilAutoFilterEnvAmount, "Env Amt" }, mix };
        case dualFilter:     return { { dualFilterACutoff, "Cutoff A" }, { dualFilterBCutoff, "Cutoff B" },
                                      { dualFilterLinkCutoff, "Link" }, { dualFilterMix, "Mix" } };
        case monoBass:       return { { utilMonoBassFreq, "Freq" }, { utilMonoBassAmount, "Amount" }, mix };
        case flanger:        return { timing (utilFlangerDivision, { utilFlangerRate, "Rate" }),
                                      { utilFlangerDepth, "Depth" }, { utilFlangerMix, "Mix" } };
        case waveshaper:     return { { utilWaveshaperMode, "Mode" }, { utilWaveshaperCharacter, "Character" },
                                      { utilWaveshaperDrive, "Drive" }, mix };
        case pitchEnvelope:  return { { utilPitchEnvRange, "Range" }, { utilPitchEnvLength, "Length" },
                                      { utilPitchEnvSmooth, "Smooth" }, mix };
        case groupOut:       return { { utilGroupOutGain, "Gain" }, mix };
        case advancedReverb: return { { utilAdvReverbSize, "Size" }, { utilAdvReverbDecay, "Decay" },
                                      { utilAdvReverbMix, "Mix" } };
        case bitcrusher:     return { { utilCrushBits, "Bits" }, { utilCrushFreq, "Freq" }, { utilCrushMix, "Mix" } };
        case detuner:        return { { utilDetunerVoices, "Voices" }, { utilDetunerSpread, "Spread" },
                                      { utilDetunerWidth, "Width" }, mix };
        case subGenerator:   return { { utilSubGenTune, "Tune" }, { utilSubGenLevel, "Level" },
                                      { utilSubGenAttack, "A" },
                                      { utilSubGenDecay, "D" }, { utilSubGenSustain, "S" }, { utilSubGenRelease, "R" },
                                      { utilSubGenMovement, "Move" } };
        case pitchShift:     return { { utilPitchShiftSemis, "Pitch" }, { utilPitchShiftWindow, "Window" }, mix };
        case fundamentalBooster:
                             return { { utilFundNote, "Note" }, { utilFundBoost, "Boost" },
                                      { utilFundWidth, "Width" }, mix };
        case mixer:
        case scope:
        case groupIn:        break;
    }

    return {};
}
// clang-format on
} // namespace

std::vector<CardControlSpec> buildCardControlSpec (ModuleType type, bool tempoSynced)
{
    switch (type.kind)
    {
        case ModuleKind::filter: return filterControls (FilterType (type.variant));
        case ModuleKind::distortion: return distortionControls (DistCurveType (type.variant));
        case ModuleKind::dynamics: return dynamicsControls (DynamicsType (type.variant));
        case ModuleKind::utility: return utilityControls (UtilityType (type.variant), tempoSynced);
        case ModuleKind::eq: return eqControls (EqMode (type.variant));
        case ModuleKind::bypass: break;
    }

    return {};
}

} // namespace Thudmesh
