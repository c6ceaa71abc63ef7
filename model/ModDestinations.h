/*
 * Lists the slot parameters that a modulation row can move, and holds the arithmetic around that
 * choice. A row names its module by a number one above the slot and its destination by a place in
 * the table; `fits` tells whether the two belong together. The table is read from row to parameter
 * directly, and from parameter to row through an index that is built from it during compilation.
 * The last two functions apply an offset to a normalised value, by one rule for slot parameters
 * and another for the output gain. All the data is constant, so reading it needs no lock.
 */
#pragma once

#include "model/ModuleType.h"

namespace Thudmesh
{
/** A slot parameter that the matrix can move, and the modules it belongs to. */
struct ModDestination
{
    // Leaves both owners empty, so `fits` accepts every module. The dry/wet mix is the row that
    // uses this, as `Param::wet` does not depend on what the slot holds.
    constexpr ModDestination (const char* text, Param target) : name (text), param (target) {}

    // Leaves `utilKind` empty, so the type within the kind makes no difference. "Dyn Ratio" fits a
    // limiter as well as a compressor, although the limiter's card has no ratio knob.
    constexpr ModDestination (const char* text, Param target, ModuleKind owner)
        : name (text), param (target), kind (owner)
    {}

    // The type of the third argument selects this overload, so a table row names just the utility
    // type. `kind` is filled in as well, which keeps it true for code that looks at the kind
    // alone.
    constexpr ModDestination (const char* text, Param target, UtilityType owner)
        : name (text), param (target), kind (ModuleKind::utility), utilKind (owner)
    {}

    // The narrower owner decides where there is one: "Util Pan" fits a pan module and refuses a
    // gain module, though both are utilities. "Filter Cutoff" has just a kind, and fits a filter
    // of any type.
    constexpr bool fits (ModuleType module) const noexcept
    {
        // Each optional is tested before it is dereferenced, since reading an empty one is
        // undefined. The `||` belongs to the last branch alone, so a row with a utility type never
        // falls back to its kind.
        return utilKind ? module.is (*utilKind) : ! kind || module.is (*kind);
    }

    // Not owned. The table passes string literals, which live as long as the program; text from
    // anywhere else would have to outlive the row.
    const char* name;
    Param param;
    std::optional<ModuleKind> kind;      ///< None: any kind.
    std::optional<UtilityType> utilKind; ///< None: any type.
};

/** Saved patches store the row number, so new rows go at the end. */
inline constexpr ModDestination modDestinations[] {
    { "Filter Cutoff", Param::filterCutoff, ModuleKind::filter },
    { "Filter Reso", Param::filterReso, ModuleKind::filter },
    { "Dist Drive", Param::distDrive, ModuleKind::distortion },
    { "Dist Bias", Param::distBias, ModuleKind::distortion },
    { "Dyn Threshold", Param::dynThreshold, ModuleKind::dynamics },
    { "Dyn Amount", Param::dynAmount, ModuleKind::dynamics },
    { "Util Gain", Param::utilGain, UtilityType::gain },
    { "Util Pan", Param::utilPan, UtilityType::pan },
    { "Filter Drive", Param::filterDrive, ModuleKind::filter },
    { "Dist Mix", Param::distMix, ModuleKind::distortion },
    { "Dist Tone", Param::distTone, ModuleKind::distortion },
    { "EQ Band 1 Freq", eqParam (Param::eqFreq1, 0), ModuleKind::eq },
    { "EQ Band 2 Freq", eqParam (Param::eqFreq1, 1), ModuleKind::eq },
    { "EQ Band 3 Freq", eqParam (Param::eqFreq1, 2), ModuleKind::eq },
    { "EQ Band 4 Freq", eqParam (Param::eqFreq1, 3), ModuleKind::eq },
    { "EQ Band 5 Freq", eqParam (Param::eqFreq1, 4), ModuleKind::eq },
    { "EQ Band 6 Freq", eqParam (Param::eqFreq1, 5), ModuleKind::eq },
    { "EQ Band 1 Gain", eqParam (Param::eqGain1, 0), ModuleKind::eq },
    { "EQ Band 2 Gain", eqParam (Param::eqGain1, 1), ModuleKind::eq },
    { "EQ Band 3 Gain", eqParam (Param::eqGain1, 2), ModuleKind::eq },
    { "EQ Band 4 Gain", eqParam (Param::eqGain1, 3), ModuleKind::eq },
    { "EQ Band 5 Gain", eqParam (Param::eqGain1, 4), ModuleKind::eq },
    { "EQ Band 6 Gain", eqParam (Param::eqGain1, 5), ModuleKind::eq },
    { "EQ Band 1 Q", eqParam (Param::eqQ1, 0), ModuleKind::eq },
    { "EQ Band 2 Q", eqParam (Param::eqQ1, 1), ModuleKind::eq },
    { "EQ Band 3 Q", eqParam (Param::eqQ1, 2), ModuleKind::eq },
    { "EQ Band 4 Q", eqParam (Param::eqQ1, 3), ModuleKind::eq },
    { "EQ Band 5 Q", eqParam (Param::eqQ1, 4), ModuleKind::eq },
    { "EQ Band 6 Q", eqParam (Param::eqQ1, 5), ModuleKind::eq },
    { "Dyn Ratio", Param::dynRatio, ModuleKind::dynamics },
    { "Dyn Attack", Param::dynAttack, ModuleKind::dynamics },
    { "Dyn Release", Param::dynRelease, ModuleKind::dynamics },
    { "Dyn Makeup", Param::dynMakeup, ModuleKind::dynamics },
    { "Dyn Sustain", Param::dynSustain, ModuleKind::dynamics },
    { "Dyn Ceiling", Param::dynCeiling, ModuleKind::dynamics },
    { "Width", Param::utilWidth, UtilityType::stereoWidth },
    { "Delay Time", Param::utilDelayTime, UtilityType::delay },
    { "Delay Feedback", Param::utilDelayFeedback, UtilityType::delay },
    { "Delay Mix", Param::utilDelayMix, UtilityType::delay },
    { "Reverb Size", Param::utilReverbSize, UtilityType::reverb },
    { "Reverb Damp", Param::utilReverbDamp, UtilityType::reverb },
    { "Reverb Mix", Param::utilReverbMix, UtilityType::reverb },
    { "Phaser Rate", Param::utilPhaserRate, UtilityType::phaser },
    { "Phaser Depth", Param::utilPhaserDepth, UtilityType::phaser },
    { "Phaser Feedback", Param::utilPhaserFeedback, UtilityType::phaser },
    { "Phaser Mix", Param::utilPhaserMix, UtilityType::phaser },
    { "Chorus Rate", Param::utilChorusRate, UtilityType::chorus },
    { "Chorus Depth", Param::utilChorusDepth, UtilityType::chorus },
    { "Chorus Mix", Param::utilChorusMix, UtilityType::chorus },
    { "Band Split Low/Mid Freq", Param::utilMbLowMidFreq, UtilityType::bandSplit },
    { "Band Split Mid/High Freq", Param::utilMbMidHighFreq, UtilityType::bandSplit },
    { "Band Split Mix", Param::utilMbMix, UtilityType::bandSplit },
    { "Multiband Low Drive", Param::utilMbLowDrive, UtilityType::bandSplit },
    { "Multiband Low Level", Param::utilMbLowLevel, UtilityType::bandSplit },
    { "Multiband Mid Drive", Param::utilMbMidDrive, UtilityType::bandSplit },
    { "Multiband Mid Level", Param::utilMbMidLevel, UtilityType::bandSplit },
    { "Multiband High Drive", Param::utilMbHighDrive, UtilityType::bandSplit },
    { "Multiband High Level", Param::utilMbHighLevel, UtilityType::bandSplit },
    { "Sample Level", Param::utilSampleLevel, UtilityType::sample },
    { "Ring Mod Mix", Param::utilRingModMix, UtilityType::ringMod },
    { "FM Amount", Param::utilFmAmount, UtilityType::fm },
    { "FM Mix", Param::utilFmMix, UtilityType::fm },
    { "Sample Delay L", Param::utilSampleDelayL, UtilityType::sampleDelay },
    { "Sample Delay R", Param::utilSampleDelayR, UtilityType::sampleDelay },
    { "Reverser Window", Param::utilReverserWindow, UtilityType::reverser },
    { "Reverser Mix", Param::utilReverserMix, UtilityType::reverser },
    { "DC Filter Cutoff", Param::utilDcFilterCutoff, UtilityType::dcFilter },
    { "Vol Shaper Rate", Param::utilVolShaperRate, UtilityType::volumeShaper },
    { "Vol Shaper Smooth", Param::utilVolShaperSmooth, UtilityType::volumeShaper },
    { "Vol Shaper Mix", Param::utilVolShaperMix, UtilityType::volumeShaper },
    { "Clip Input Gain", Param::utilClipInputGain, UtilityType::clipDistortion },
    { "Clip Drive", Param::utilClipDrive, UtilityType::clipDistortion },
    { "Clip Tone", Param::utilClipTone, UtilityType::clipDistortion },
    { "Clip Symmetry", Param::utilClipSymmetry, UtilityType::clipDistortion },
    { "Clip Filter", Param::utilClipFilter, UtilityType::clipDistortion },
    { "Clip Mix", Param::utilClipMix, UtilityType::clipDistortion },
    { "Clip LP Filter", Param::utilClipLpFilter, UtilityType::clipDistortion },
    { "Clip Output Gain", Param::utilClipOutputGain, UtilityType::clipDistortion },
    { "PhatFilter Dist 1 Amount", Param::utilDonkeyDist1Amount, UtilityType::phatFilter },
    { "PhatFilter Dist 2 Amount", Param::utilDonkeyDist2Amount, UtilityType::phatFilter },
    { "PhatFilter Dist 3 Amount", Param::utilDonkeyDist3Amount, UtilityType::phatFilter },
    { "PhatFilter Cutoff", Param::utilDonkeyCutoff, UtilityType::phatFilter },
    { "PhatFilter Reso", Param::utilDonkeyReso, UtilityType::phatFilter },
    { "PhatFilter Drive", Param::utilDonkeyFilterDrive, UtilityType::phatFilter },
    { "PhatFilter Filter Mix", Param::utilDonkeyFilterMix, UtilityType::phatFilter },
    { "PhatFilter Enhance", Param::utilDonkeyEnhance, UtilityType::phatFilter },
    { "PhatFilter Enhance Tune", Param::utilDonkeyEnhanceTune, UtilityType::phatFilter },
    { "PhatFilter Comp Amount", Param::utilDonkeyCompAmount, UtilityType::phatFilter },
    { "PhatFilter Comp Release", Param::utilDonkeyCompRelease, UtilityType::phatFilter },
    { "AutoFilter Cutoff", Param::utilAutoFilterCutoff, UtilityType::autoFilter },
    { "AutoFilter Reso", Param::utilAutoFilterReso, UtilityType::autoFilter },
    { "AutoFilter Fatness", Param::utilAutoFilterFatness, UtilityType::autoFilter },
    { "AutoFilter Spread", Param::utilAutoFilterSpread, UtilityType::autoFilter },
    { "AutoFilter Env Amount", Param::utilAutoFilterEnvAmount, UtilityType::autoFilter },
    { "AutoFilter LFO Amount", Param::utilAutoFilterLfoAmount, UtilityType::autoFilter },
    { "AutoFilter Threshold", Param::utilAutoFilterThreshold, UtilityType::autoFilter },
    { "AutoFilter Dynamic", Param::utilAutoFilterDynamic, UtilityType::autoFilter },
    { "AutoFilter Attack", Param::utilAutoFilterAttack, UtilityType::autoFilter },
    { "AutoFilter Decay", Param::utilAutoFilterDecay, UtilityType::autoFilter },
    { "AutoFilter Sustain", Param::utilAutoFilterSustain, UtilityType::autoFilter },
    { "AutoFilter Release", Param::utilAutoFilterRelease, UtilityType::autoFilter },
    { "AutoFilter Pre Amount", Param::utilAutoFilterPreAmount, UtilityType::autoFilter },
    { "AutoFilter Post Amount", Param::utilAutoFilterPostAmount, UtilityType::autoFilter },
    { "AutoFilter LFO Rate", Param::utilAutoFilterLfoRate, UtilityType::autoFilter },
    { "AutoFilter Sync Phase", Param::utilAutoFilterSyncPhase, UtilityType::autoFilter },
    { "AutoFilter Stereo Phase", Param::utilAutoFilterStereoPhase, UtilityType::autoFilter },
    { "AutoFilter Pulse Width", Param::utilAutoFilterPulseWidth, UtilityType::autoFilter },
    { "AutoFilter Dry", Param::utilAutoFilterDry, UtilityType::autoFilter },
    { "AutoFilter Effect", Param::utilAutoFilterEffect, UtilityType::autoFilter },
    { "Dual Filter A Cutoff", Param::dualFilterACutoff, UtilityType::dualFilter },
    { "Dual Filter A Reso", Param::dualFilterAReso, UtilityType::dualFilter },
    { "Dual Filter A Drive", Param::dualFilterADrive, UtilityType::dualFilter },
    { "Dual Filter B Cutoff", Param::dualFilterBCutoff, UtilityType::dualFilter },
    { "Dual Filter B Reso", Param::dualFilterBReso, UtilityType::dualFilter },
    { "Dual Filter B Drive", Param::dualFilterBDrive, UtilityType::dualFilter },
    { "Dual Filter Mix", Param::dualFilterMix, UtilityType::dualFilter },
    { "Mono Bass Freq", Param::utilMonoBassFreq, UtilityType::monoBass },
    { "Mono Bass Amount", Param::utilMonoBassAmount, UtilityType::monoBass },
    { "Flanger Rate", Param::utilFlangerRate, UtilityType::flanger },
    { "Flanger Depth", Param::utilFlangerDepth, UtilityType::flanger },
    { "Flanger Feedback", Param::utilFlangerFeedback, UtilityType::flanger },
    { "Flanger Mix", Param::utilFlangerMix, UtilityType::flanger },
    { "Waveshaper Drive", Param::utilWaveshaperDrive, UtilityType::waveshaper },
    { "Waveshaper Symmetry", Param::utilWaveshaperSymmetry, UtilityType::waveshaper },
    { "Waveshaper Tone", Param::utilWaveshaperTone, UtilityType::waveshaper },
    { "Waveshaper Output", Param::utilWaveshaperOutput, UtilityType::waveshaper },
    { "EQ Drive", Param::eqOffset, ModuleKind::eq },
    { "EQ Freq Offset", Param::eqFreqOffset, ModuleKind::eq },
    { "EQ Out Gain", Param::eqGainOut, ModuleKind::eq },
    { "PhatFilter BP Low", Param::utilDonkeyBpLow, UtilityType::phatFilter },
    { "PhatFilter BP High", Param::utilDonkeyBpHigh, UtilityType::phatFilter },
    { "Dist Resonator Freq", Param::distFreq, ModuleKind::distortion },
    { "Sample Pitch Env Range", Param::utilSamplePitchEnvAmount, UtilityType::sample },
    { "Pitch Env Range", Param::utilPitchEnvRange, UtilityType::pitchEnvelope },
    { "Pitch Env Length", Param::utilPitchEnvLength, UtilityType::pitchEnvelope },
    { "Pitch Env Smooth", Param::utilPitchEnvSmooth, UtilityType::pitchEnvelope },
    { "Pitch Env Mix", Param::utilPitchEnvMix, UtilityType::pitchEnvelope },
    { "Group Out Gain", Param::utilGroupOutGain, UtilityType::groupOut },
    { "Adv Reverb Size", Param::utilAdvReverbSize, UtilityType::advancedReverb },
    { "Adv Reverb Decay", Param::utilAdvReverbDecay, UtilityType::advancedReverb },
    { "Adv Reverb Depth", Param::utilAdvReverbDepth, UtilityType::advancedReverb },
    { "Adv Reverb Pre-Delay", Param::utilAdvReverbPreDelay, UtilityType::advancedReverb },
    { "Adv Reverb Width", Param::utilAdvReverbWidth, UtilityType::advancedReverb },
    { "Adv Reverb High Pass", Param::utilAdvReverbHighPass, UtilityType::advancedReverb },
    { "Adv Reverb Low Pass", Param::utilAdvReverbLowPass, UtilityType::advancedReverb },
    { "Adv Reverb Mix", Param::utilAdvReverbMix, UtilityType::advancedReverb },
    { "Adv Comp OTT Depth", Param::dynOttDepth, ModuleKind::dynamics },
    { "Adv Comp OTT Low Gain", Param::dynOttLowGain, ModuleKind::dynamics },
    { "Adv Comp OTT Mid Gain", Param::dynOttMidGain, ModuleKind::dynamics },
    { "Adv Comp OTT High Gain", Param::dynOttHighGain, ModuleKind::dynamics },
    { "Adv Comp OTT Low/Mid Freq", Param::dynOttLowMidFreq, ModuleKind::dynamics },
    { "Adv Comp OTT Mid/High Freq", Param::dynOttMidHighFreq, ModuleKind::dynamics },
    { "Adv Comp Knee", Param::dynAdvKnee, ModuleKind::dynamics },
    { "Crush Preamp", Param::utilCrushPreamp, UtilityType::bitcrusher },
    { "Crush Bits", Param::utilCrushBits, UtilityType::bitcrusher },
    { "Crush Dither", Param::utilCrushDither, UtilityType::bitcrusher },
    { "Crush Freq", Param::utilCrushFreq, UtilityType::bitcrusher },
    { "Crush Jitter", Param::utilCrushJitter, UtilityType::bitcrusher },
    { "Crush Approx Deviation", Param::utilCrushApproxDeviation, UtilityType::bitcrusher },
    { "Crush Images Shift", Param::utilCrushImagesShift, UtilityType::bitcrusher },
    { "Crush Filter Cutoff", Param::utilCrushFilterCutoff, UtilityType::bitcrusher },
    { "Crush Filter Reso", Param::utilCrushFilterReso, UtilityType::bitcrusher },
    { "Crush Mix", Param::utilCrushMix, UtilityType::bitcrusher },
    { "Crush Output", Param::utilCrushOutput, UtilityType::bitcrusher },
    { "Dual Filter A Mix", Param::dualFilterAMix, UtilityType::dualFilter },
    { "Dual Filter B Mix", Param::dualFilterBMix, UtilityType::dualFilter },
    { "Sample Pitch", Param::utilSamplePitch, UtilityType::sample },
    { "Detuner Spread", Param::utilDetunerSpread, UtilityType::detuner },
    { "Detuner Width", Param::utilDetunerWidth, UtilityType::detuner },
    { "AutoFilter Env Amt -> Reso", Param::utilAutoFilterEnvAmountReso, UtilityType::autoFilter },
    { "AutoFilter LFO Amt -> Reso", Param::utilAutoFilterLfoAmountReso, UtilityType::autoFilter },
    { "PhatFilter Bandpass Mix", Param::utilDonkeyBpMix, UtilityType::phatFilter },
    { "AutoFilter Env Delay", Param::utilAutoFilterEnvDelay, UtilityType::autoFilter },
    { "Sub Gen Tune", Param::utilSubGenTune, UtilityType::subGenerator },
    { "Sub Gen Level", Param::utilSubGenLevel, UtilityType::subGenerator },
    { "Sub Gen Attack", Param::utilSubGenAttack, UtilityType::subGenerator },
    { "Sub Gen Release", Param::utilSubGenRelease, UtilityType::subGenerator },
    { "Sub Gen Movement", Param::utilSubGenMovement, UtilityType::subGenerator },
    { "Sub Gen Decay", Param::utilSubGenDecay, UtilityType::subGenerator },
    { "Sub Gen Sustain", Param::utilSubGenSustain, UtilityType::subGenerator },
    { "Pitch Shift Semis", Param::utilPitchShiftSemis, UtilityType::pitchShift },
    { "Fundamental Boost", Param::utilFundBoost, UtilityType::fundamentalBooster },
    { "Fundamental Width", Param::utilFundWidth, UtilityType::fundamentalBooster },
    { "PhatFilter Dist 1 Reso Freq", Param::utilDonkeyDist1Freq, UtilityType::phatFilter },
    { "PhatFilter Dist 1 Reso Range", Param::utilDonkeyDist1Range, UtilityType::phatFilter },
    { "PhatFilter Dist 2 Reso Freq", Param::utilDonkeyDist2Freq, UtilityType::phatFilter },
    { "PhatFilter Dist 2 Reso Range", Param::utilDonkeyDist2Range, UtilityType::phatFilter },
    { "PhatFilter Dist 3 Reso Freq", Param::utilDonkeyDist3Freq, UtilityType::phatFilter },
    { "PhatFilter Dist 3 Reso Range", Param::utilDonkeyDist3Range, UtilityType::phatFilter },
    { "Mix (dry/wet)", Param::wet },
#define THUDMESH_DESTINATION(Kind, id, name, param) { name, Param::param, Kind::id },
    THUDMESH_MODULE_DESTINATIONS (THUDMESH_DESTINATION)
#undef THUDMESH_DESTINATION
};

// Taken from the table itself, so it also counts the rows that the macro at its end expands to,
// and needs no change when rows are added. Valid rows run from 0 to one less than this. The table
// is a plain array without bounds checks, so a row number from outside must be tested against it
// first.
inline constexpr int numModDestinations = (int) std::size (modDestinations);

// The items of a matrix row's DestModule.
inline constexpr int destModuleNone = 0;
// With 64 slots, 0 is no module, 1 to 64 are the slots and 65 is the master. The value follows
// `numSlots`: raising that constant would turn 65 into the number of a slot.
inline constexpr int destModuleMaster = numSlots + 1;

// The shift makes room for `destModuleNone` at 0: slot 0 becomes 1, and slot 63 becomes 64, just
// below the master. The argument is not checked, so -1 would come out as no module and 64 as the
// master.
constexpr int destModuleOfSlot (int slot) noexcept
{
    return slot + 1;
}

// Undoes `destModuleOfSlot`, but lets through the two items that are not slots: none gives -1 and
// the master gives 64, the same numbers as `inputNode` and `outputNode`. Test the result with
// `isSlot` before it indexes anything that is held per slot.
constexpr int slotOfDestModule (int destModule) noexcept
{
    return destModule - 1;
}

// Turns the table round once, so that finding a parameter's row costs one array read and no
// search. Because `constexpr` makes the lambda run during compilation, a row whose parameter lies
// outside the array stops the build, where the same mistake at run time would write past the end.
inline constexpr auto modRowsByParam = []
{
    // Indexed by the value of the enum item, so the slot parameters must be numbered from 0
    // without going past `numSlotParams - 1`.
    std::array<int, numSlotParams> rows {};
    // The braces above leave zeros, and 0 is a real row, "Filter Cutoff". Without this, every
    // parameter that the matrix cannot move would seem to belong to that row.
    rows.fill (-1);

    // Should two rows name the same parameter, the later one overwrites the earlier here, while
    // the earlier can still be reached by its number. Going from row to parameter and back returns
    // the same row just as long as each parameter has one row.
    for (int row = 0; row < numModDestinations; ++row)
        rows[(std::size_t) modDestinations[row].param] = row;

    return rows;
}();

/** The destination row that moves a parameter, or -1. */
constexpr int modRowOf (Param param) noexcept
{
    // `Param::filterReso` gives 1, the second row of the table; `Param::utilDetunerVoices` has no
    // row and gives -1. Test for -1 before using the result as an index into `modDestinations`.
    return modRowsByParam[(std::size_t) param];
}

/** Moves a normalised value by an offset, which is a signed share of the way to the end of the range. */
constexpr float modulatedPosition (float position, float offset) noexcept
{
    // A positive offset covers part of the way up to 1, a negative one part of the way down to 0.
    // From 0.25, an offset of 0.5 gives 0.25 + 0.75 * 0.5 = 0.625, and -0.5 gives 0.25 - 0.25 *
    // 0.5 = 0.125. An offset of 1 or -1 lands on the end itself. The clamp matters for larger
    // ones: 2 would lead from 0.25 to 1.75, and gives 1.
    return std::clamp (position + (offset >= 0 ? 1 - position : position) * offset, 0.0f, 1.0f);
}

/** Unlike a slot's, the output gain's offset is simply added to its normalised value. Not a number gives 0. */
constexpr float modulatedOutputGainPosition (float position, float offset) noexcept
{
    // The same offset covers the same distance from any start until it meets an end: 0.25 and 0.5
    // make 0.75, where `modulatedPosition` gives 0.625. From 0.75 the sum is 1.25, which the next
    // line cuts to 1.
    const auto moved = position + offset;
    // The order of the tests matters. Every comparison with not-a-number is false, so asking for
    // `moved > 0.0f` first sends it to the final 0; `std::clamp` tests for being outside the
    // limits, and would hand it on. Positive infinity ends at 1 and negative infinity at 0.
    return moved > 0.0f ? (moved < 1.0f ? moved : 1.0f) : 0.0f;
}
} // namespace Thudmesh
