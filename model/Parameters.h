/*
 * Gives every parameter one integer place in the host's order: all parameters of slot 0, then
 * those of slot 1 and so on, and the globals after the last slot. The enumerators are themselves
 * the offsets, so their order in the enums is the host's order, and an insertion moves everything
 * behind it. ParamRef turns a slot and parameter, or a global, into that place and back. Range,
 * text and default come from the tables behind specOf, which are indexed by the same enumerators.
 */
#pragma once

#include "model/Choices.h"
#include "model/Limits.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <span>

namespace Thudmesh
{
// These strides must equal the number of enumerators written out for the first member of each
// family. An EQ band has nine, from eqType1 to eqBypass1; adding a tenth without raising this
// number would make the last field of one band share its place with the first of the next.
inline constexpr int paramsPerEqBand = 9;
inline constexpr int paramsPerEnvelope = 7;
inline constexpr int paramsPerLfo = 8;
inline constexpr int paramsPerModRow = 6;

// clang-format off
/** The parameters that every slot has, in the host's order and named as the suffix of their ID. */
enum class Param
{
    // `kind` must stay the first enumerator if it is to have place 0 in each slot; with the order
    // below, filterType is 3, distCurve 9 and eqType1 15.
    kind, bypass, stack,

    filterType, filterCutoff, filterReso, filterDrive, filterSlope, filterRange,

    distCurve, distDrive, distFreq, distBias, distMix, distTone,

    // Band 1; `eqParam` gives the same parameter of another band.
    eqType1, eqResMode1, eqFreq1, eqGain1, eqQ1, eqSlope1, eqLowGain1, eqHighGain1, eqBypass1,

    // Skips the places of all bands, of which only the first has enumerators. With 16 bands this
    // is 15 + 16 * 9 = 159. Counting on from eqBypass1 instead would lay these settings over band
    // 2.
    eqOffset = eqType1 + numEqBands * paramsPerEqBand,
    eqFreqOffset, eqGainOut, eqMode, eqBandCount,

    dynKind, dynThreshold, dynRatio, dynAttack, dynRelease, dynMakeup, dynSustain, dynAmount, dynCeiling,
    dynClipperType, dynNoteRetrig, dynAdvMode, dynAdvKnee, dynAdvDetect, dynOttDepth, dynOttLowGain, dynOttMidGain,
    dynOttHighGain, dynOttLowMidFreq, dynOttMidHighFreq,

    utilKind, utilFundNote, utilFundBoost, utilFundWidth, utilPitchShiftSemis, utilPitchShiftWindow, utilGain,
    utilPan, utilWidth, utilDelayTime, utilDelayFeedback, utilDelayMix, utilDelaySync, utilDelayDivision,
    utilReverbMode, utilReverbSize, utilReverbDamp, utilReverbMix, utilReverbTrigger, utilPhaserRate, utilPhaserDepth,
    utilPhaserFeedback, utilPhaserMix, utilPhaserSync, utilPhaserFreeze, utilPhaserDivision, utilChorusRate,
    utilChorusDepth, utilChorusMix, utilMbLowMidFreq, utilMbMidHighFreq, utilMbBand, utilMbMix, utilMbLowDrive,
    utilMbLowLevel, utilMbMidDrive, utilMbMidLevel, utilMbHighDrive, utilMbHighLevel, utilSampleMode, utilSampleLevel,
    utilSampleStart, utilSampleEnd, utilSampleFadeIn, utilSampleFadeOut, utilSampleEditGain, utilSampleReverse,
    utilSampleDcOffset, utilSamplePitchEnvAmount, utilSamplePitch, utilRingModMix, utilFmAmount, utilFmMix,
    utilSampleDelayL, utilSampleDelayR, utilSampleDelayLink, utilReverserWindow, utilReverserMix, utilReverserSync,
    utilReverserDivision, utilDcFilterCutoff, utilVolShaperRate, utilVolShaperSync, utilVolShaperDivision,
    utilVolShaperSmooth, utilVolShaperMix, utilClipInputGain, utilClipDrive, utilClipTone, utilClipSymmetry,
    utilClipFilter, utilClipMix, utilClipLpFilter, utilClipOutputGain, utilDonkeyBpOn, utilDonkeyBpLink,
    utilDonkeyBpType, utilDonkeyBpLow, utilDonkeyBpHigh, utilDonkeyBpLowRes, utilDonkeyBpHighRes, utilDonkeyBpMix,
    utilDonkeyDist1Type, utilDonkeyDist1Amount, utilDonkeyDist1Freq, utilDonkeyDist1Range, utilDonkeyDist2Type,
    utilDonkeyDist2Amount, utilDonkeyDist2Freq, utilDonkeyDist2Range, utilDonkeyDist3Type, utilDonkeyDist3Amount,
    utilDonkeyDist3Freq, utilDonkeyDist3Range, utilDonkeyFilterType, utilDonkeyCutoff, utilDonkeyReso,
    utilDonkeyFilterDrive, utilDonkeyFilterMix, utilDonkeyFilterRange, utilDonkeyEnhanceType, utilDonkeyEnhance,
    utilDonkeyEnhanceTune, utilDonkeyCompType, utilDonkeyCompAmount, utilDonkeyCompRelease, utilAutoFilterType,
    utilAutoFilterSlope, utilAutoFilterCutoff, utilAutoFilterReso, utilAutoFilterFatness, utilAutoFilterSpread,
    utilAutoFilterEnvAmount, utilAutoFilterLfoAmount, utilAutoFilterEnvAmountReso, utilAutoFilterLfoAmountReso,
    utilAutoFilterThreshold, utilAutoFilterDynamic, utilAutoFilterEnvDelay, utilAutoFilterEnvDelaySync,
    utilAutoFilterEnvDelayDivision, utilAutoFilterAttack, utilAutoFilterDecay, utilAutoFilterSustain,
    utilAutoFilterRelease, utilAutoFilterPreAmount, utilAutoFilterPreMode, utilAutoFilterPostAmount,
    utilAutoFilterPostMode, utilAutoFilterLfoSync, utilAutoFilterLfoRate, utilAutoFilterLfoDivision,
    utilAutoFilterSyncPhase, utilAutoFilterStereoPhase, utilAutoFilterRetrigger, utilAutoFilterTrigger,
    utilAutoFilterLfoWave, utilAutoFilterPulseWidth, utilAutoFilterDry, utilAutoFilterEffect, dualFilterAType,
    dualFilterACutoff, dualFilterAReso, dualFilterADrive, dualFilterAWidth, dualFilterARange, dualFilterAMix,
    dualFilterBType, dualFilterBCutoff, dualFilterBReso, dualFilterBDrive, dualFilterBWidth, dualFilterBRange,
    dualFilterBMix, dualFilterRouting, dualFilterLinkCutoff, dualFilterMix, utilMonoBassFreq, utilMonoBassAmount,
    utilSubGenTune, utilSubGenLevel, utilSubGenAttack, utilSubGenDecay, utilSubGenSustain, utilSubGenRelease,
    utilSubGenMovement, utilFlangerRate, utilFlangerDepth, utilFlangerFeedback, utilFlangerMix, utilFlangerSync,
    utilFlangerDivision, utilWaveshaperMode, utilWaveshaperCharacter, utilWaveshaperDrive, utilWaveshaperSymmetry,
    utilWaveshaperTone, utilWaveshaperOutput, utilPitchEnvRange, utilPitchEnvLength, utilPitchEnvSmooth,
    utilPitchEnvMix, utilPitchEnvTrigger, utilGroupOutGain, utilAdvReverbMode, utilAdvReverbSize, utilAdvReverbDecay,
    utilAdvReverbDepth, utilAdvReverbPreDelay, utilAdvReverbWidth, utilAdvReverbHighPass, utilAdvReverbLowPass,
    utilAdvReverbMix, utilAdvReverbTrigger, utilCrushPreamp, utilCrushBits, utilCrushDcShift, utilCrushDither,
    utilCrushFreq, utilCrushJitter, utilCrushApproxOn, utilCrushApproxDeviation, utilCrushImagesOn,
    utilCrushImagesShift, utilCrushFilterType, utilCrushFilterCutoff, utilCrushFilterReso, utilCrushFilterOrder,
    utilCrushMix, utilCrushOutput,

// The same list also makes the rows of the slot table, so an enumerator and its row arrive
// together. Its entries sit before `wet`, and a new one moves `wet` and all the slots after this
// one.
#define THUDMESH_PARAM_ENUMERATOR(param, spec) param,
    THUDMESH_MODULE_PARAMETERS (THUDMESH_PARAM_ENUMERATOR)
#undef THUDMESH_PARAM_ENUMERATOR

    wet
};

/** The parameters that follow the slots. Of a numbered family only the first member is named. */
enum class Global
{
    outputGain, masterMode, masterCeiling, masterMono, mix, midiMode,

    macro1,

    // macro1 is 6, so with 8 macros padX would be 14. The count comes from numMacros because only
    // the first macro has a name.
    padX = macro1 + numMacros, padY,

    env1TriggerMode, env1Threshold, env1Attack, env1Hold, env1Decay, env1Sustain, env1Release,

    // Counted from the first envelope's first field, not from the enumerator above, to leave room
    // for the envelopes that have no names.
    lfo1Rate = env1TriggerMode + numEnvelopes * paramsPerEnvelope,
    lfo1Amount, lfo1Phase, lfo1Sync, lfo1Division, lfo1Retrigger, lfo1Trigger, lfo1Shape,

    // The same step over the LFOs, eight places for each.
    mod0Src = lfo1Rate + numLfos * paramsPerLfo,
    mod0DestModule, mod0DestParam, mod0Amount, mod0Bipolar, mod0Mix
};

// A member of a family, from the same field of its first member and an index counted from 0.
constexpr Param eqParam (Param first, int band) noexcept { return Param ((int) first + band * paramsPerEqBand); }
// No index is checked here or in the functions below. One that is too high quietly names a
// parameter of the next family: macroParam (numMacros) is padX.
constexpr Global macroParam (int macro) noexcept { return Global ((int) Global::macro1 + macro); }
// `first` must be a field of the first envelope: env1Attack with env 1 gives the place 7 further
// on, the second envelope's attack.
constexpr Global envParam (Global first, int env) noexcept { return Global ((int) first + env * paramsPerEnvelope); }
constexpr Global lfoParam (Global first, int lfo) noexcept { return Global ((int) first + lfo * paramsPerLfo); }
constexpr Global modRowParam (Global first, int row) noexcept { return Global ((int) first + row * paramsPerModRow); }
// clang-format on

inline constexpr int numSlotParams = (int) Param::wet + 1;
// The row after the last one would start at exactly this place, so its first field equals the
// count.
inline constexpr int numGlobalParams = (int) modRowParam (Global::mod0Src, numModRows);
// With 3 slots of 10 parameters and 5 globals this would be 35, with the globals at 30 to 34.
inline constexpr int numParameters = numSlots * numSlotParams + numGlobalParams;

struct ParamRange
{
    // A row may give only the leading fields: { -24, 24 } leaves the step at 0 and the skew at 1.
    float start = 0, end = 1, step = 0, skew = 1;
};

/** One row of the parameter table. */
struct ParamSpec
{
    enum class Type
    {
        number,
        integer,
        choice,
        toggle
    };

    Type type = Type::number;
    const char* text = ""; ///< The display name without its slot, family or member.
    ParamRange range;
    // In the parameter's own unit, such as Hz or dB; for a choice it is the index of the item, for
    // a toggle 0 or 1.
    float defaultValue = 0;
    std::span<const char* const> items; ///< Of a choice.
};

// One spec serves the parameter in every slot, so it cannot tell one slot's default from
// another's.
const ParamSpec& specOf (Param) noexcept;
const ParamSpec& specOf (Global) noexcept;

/** Names one of the host's parameters. */
class ParamRef
{
public:
    // Neither argument is checked: a slot beyond the last one would give a place among the globals
    // or past them.
    constexpr ParamRef (int slot, Param param) noexcept : position (slot * numSlotParams + (int) param) {}
    // Not explicit, so a Global can be passed wherever a ParamRef is expected.
    constexpr ParamRef (Global global) noexcept : position (firstGlobal + (int) global) {}

    // Works for globals too, although it goes through the slot constructor: 0 * numSlotParams +
    // index is the index unchanged, and isGlobal looks only at that number. The index must already
    // lie within the list.
    static constexpr ParamRef fromIndex (int index) noexcept { return { 0, Param (index) }; }

    /** For what is read from a file; nothing for an unknown ID. */
    static std::optional<ParamRef> fromId (const juce::String& id);

    /** The place in the host's list. */
    constexpr int index() const noexcept { return position; }

    // Ask this first. For a global, slot() gives numSlots or more and param() an unrelated
    // parameter, while global() of a slot's parameter is negative.
    constexpr bool isGlobal() const noexcept { return position >= firstGlobal; }
    constexpr Global global() const noexcept { return Global (position - firstGlobal); }
    constexpr int slot() const noexcept { return position / numSlotParams; }
    // Division and remainder undo the constructor: with 10 parameters in a slot, place 23 is slot
    // 2, parameter 3.
    constexpr Param param() const noexcept { return Param (position % numSlotParams); }

    const ParamSpec& spec() const noexcept { return isGlobal() ? specOf (global()) : specOf (param()); }

    /** The table's default, except in the two modules of a new patch. */
    float defaultValue() const noexcept;

    /** Both are made once, for every instance, on first use. */
    const juce::String& id() const;
    // For people to read; only `id` can be looked up again with fromId.
    const juce::String& displayName() const;

    constexpr bool operator== (const ParamRef&) const noexcept = default;

private:
    static constexpr int firstGlobal = numSlots * numSlotParams;
    int position;
};

/** "m3_filterCutoff" for slot 3 and "filterCutoff". */
juce::String makeParamId (int slot, const juce::String& suffix);

/** "M1" for slot 0. */
juce::String slotLabel (int slot);
} // namespace Thudmesh
