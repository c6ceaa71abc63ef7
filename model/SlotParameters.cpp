/*
 * Sets out the name, text, range and default of each parameter that a slot has, and flattens these
 * rows at compile time into one table indexed by Param. Rows are placed by their key, so the order
 * of the arrays has no effect on the host's order, and the build stops if a place has no row. The
 * table describes one slot and serves them all: specOf returns an entry's spec as it is, while
 * idOf and displayNameOf add the slot. Only the EQ bands repeat within a slot, and their rows are
 * written once.
 */
#include "model/ParameterRows.h"

namespace Thudmesh
{
namespace ParameterRows
{
namespace
{
// clang-format off
constexpr Row<Param> commonRows[] {
    { Param::kind, "kind", choice ("Kind (Bypass/Filter/Distortion/Dynamics/Utility/EQ)", ModuleKind::bypass) },
    { Param::bypass, "bypass", toggle ("Bypass", false) },
    { Param::stack, "stack", integer ("Stack", 1, 16, 1) },
};

// Defaults are in the unit that the text names, so the cutoff starts at 1000 Hz; resonance alone
// runs from 0 to 1 while drive is in percent. For the slope and the range the last number is an
// index, so 1 picks the second slope. The slope row does two jobs, as its text says: a steepness
// for some types and a width for others. Slot 0 of a new patch takes its cutoff and resonance from
// ParamRef::defaultValue, so a change of those two defaults here does not reach it.
constexpr Row<Param> filterRows[] {
    { Param::filterType, "filterType", choice ("Filter type", FilterType::lowpass) },
    { Param::filterCutoff, "filterCutoff", number ("Filter cutoff (Hz)", FrequencyRange, 1000) },
    { Param::filterReso, "filterReso", number ("Filter resonance", { 0, 1 }, 0.2f) },
    { Param::filterDrive, "filterDrive", number ("Filter drive (%)", percent, 0) },
    { Param::filterSlope, "filterSlope", choice ("Filter slope / peak width (Lowpass/Highpass = slope; Bandpass/Peak = width)", FilterSlopeChoices, 1) },
    { Param::filterRange, "filterRange", choice ("Filter range / pole count", FilterRangeChoices, 0) },
};

// Every slot has the whole set whichever curve is chosen, the resonator frequency included. Drive
// is a plain number from 1 to 20, not a percentage, and bias starts at 0.25, off the centre of its
// range. Slot 1 of a new patch overrides only its kind, so these defaults are what a new patch
// starts with there: soft clip, drive 4, mix 50 %. Changing one of them changes every new patch.
constexpr Row<Param> distortionRows[] {
    { Param::distCurve, "distCurve", choice ("Distortion curve", DistCurveType::softClip) },
    { Param::distDrive, "distDrive", number ("Distortion drive", { 1, 20 }, 4) },
    { Param::distFreq, "distFreq", number ("Resonator freq (Hz)", FrequencyRange, 150) },
    { Param::distBias, "distBias", number ("Distortion bias", { -1, 1 }, 0.25f) },
    { Param::distMix, "distMix", number ("Distortion mix (%)", percent, 50) },
    { Param::distTone, "distTone", number ("Distortion tone (%)", percent, 50) },
};

// One row for each field of a band, with the first band's enumerator as key and no number in name
// or text; the number is added when the strings are made. Table::add uses the count of these rows
// as its stride, so it must equal paramsPerEqBand: nine rows put the frequency of the third band
// at 17 + 2 * 9 = 35, where eqParam looks for it. A new field needs a row here, an enumerator
// before eqOffset and a higher stride together. The 1000 Hz below is replaced for each band while
// the table is built.
constexpr Row<Param> eqBandRows[] {
    { Param::eqType1, "eqType", choice ("type", EqBandType::bell) },
    { Param::eqResMode1, "eqResMode", choice ("M-Resonator harmonics", EqResonatorMode::regular) },
    { Param::eqFreq1, "eqFreq", number ("freq (Hz)", FrequencyRange, 1000) },
    { Param::eqGain1, "eqGain", number ("gain (dB)", { -30, 30 }, 0) },
    { Param::eqQ1, "eqQ", number ("Q", { 0.1f, 100, 0, 0.25f }, 1) },
    { Param::eqSlope1, "eqSlope", choice ("slope", EqSlopeChoices, 1) },
    { Param::eqLowGain1, "eqLowGain", number ("M-Shape Out gain / M-Resonator Range Low", { -30, 30 }, -6) },
    { Param::eqHighGain1, "eqHighGain", number ("M-Shape In gain / M-Resonator Range High", { -30, 30 }, 6) },
    { Param::eqBypass1, "eqBypass", toggle ("bypass", false) },
};

// These exist once for the whole EQ and follow the last band. eqMode is the parameter that
// typeParamOf names for this kind. The band count starts at 6, and the first six of the default
// frequencies further down climb from 80 to 14000 Hz, so the bands placed at first already span
// the spectrum. The upper limit of 16 is written out and does not follow numEqBands; whoever
// changes that constant must change it here too.
constexpr Row<Param> eqRows[] {
    { Param::eqOffset, "eqOffset", number ("Gain drive -- offsets all band gains (dB)", { -30, 30 }, 0) },
    { Param::eqFreqOffset, "eqFreqOffset", number ("Frequency offset -- shifts all bands (semitones)", { -36, 36 }, 0) },
    { Param::eqGainOut, "eqGainOut", number ("Output gain (dB)", trimDb, 0) },
    { Param::eqMode, "eqMode", choice ("Mode", EqMode::full) },
    { Param::eqBandCount, "eqBandCount", integer ("Placed band count", 0, 16, 6) },
};

// All dynamics types share this one set, and dynKind chooses among them. Attack and release start
// above zero, at 0.1 and 5 ms, so no value within their ranges is 0. The two OTT splits both span
// the full frequency range: 300 and 3000 Hz are only where they start, and nothing in the table
// keeps the low one under the high one. Ranges without a third number have step 0, whereas the
// percentages move in steps of 1.
constexpr Row<Param> dynamicsRows[] {
    { Param::dynKind, "dynKind", choice ("Dynamics type", DynamicsType::easyCompressor) },
    { Param::dynThreshold, "dynThreshold", number ("Threshold (dB)", { -60, 0 }, -18) },
    { Param::dynRatio, "dynRatio", number ("Ratio", { 1, 30, 0, 0.4f }, 4) },
    { Param::dynAttack, "dynAttack", number ("Attack (ms)", { 0.1f, 200, 0, 0.4f }, 10) },
    { Param::dynRelease, "dynRelease", number ("Release (ms)", { 5, 1000, 0, 0.4f }, 100) },
    { Param::dynMakeup, "dynMakeup", number ("Makeup gain (dB)", { 0, 24 }, 0) },
    { Param::dynSustain, "dynSustain", number ("Sustain (dB)", trimDb, 0) },
    { Param::dynAmount, "dynAmount", number ("Amount (%)", bipolarPercent, 50) },
    { Param::dynCeiling, "dynCeiling", number ("Ceiling (dB)", { -12, 0 }, -0.3f) },
    { Param::dynClipperType, "dynClipperType", choice ("Clipper type", ClipperType::soft) },
    { Param::dynNoteRetrig, "dynNoteRetrig", toggle ("Note retrigger", false) },
    { Param::dynAdvMode, "dynAdvMode", choice ("Advanced Compressor mode", AdvCompressorMode::normal) },
    { Param::dynAdvKnee, "dynAdvKnee", number ("Advanced Compressor knee (dB)", { 0, 24 }, 6) },
    { Param::dynAdvDetect, "dynAdvDetect", choice ("Advanced Compressor detector", AdvCompressorDetector::peak) },
    { Param::dynOttDepth, "dynOttDepth", number ("OTT depth (%)", percent, 50) },
    { Param::dynOttLowGain, "dynOttLowGain", number ("OTT low band gain (dB)", trimDb, 0) },
    { Param::dynOttMidGain, "dynOttMidGain", number ("OTT mid band gain (dB)", trimDb, 0) },
    { Param::dynOttHighGain, "dynOttHighGain", number ("OTT high band gain (dB)", trimDb, 0) },
    { Param::dynOttLowMidFreq, "dynOttLowMidFreq", number ("OTT Low/Mid split (Hz)", FrequencyRange, 300) },
    { Param::dynOttMidHighFreq, "dynOttMidHighFreq", number ("OTT Mid/High split (Hz)", FrequencyRange, 3000) },
};

// Also holds the dual filter's rows, whose keys lack the `util` prefix, and at its end the rows
// made from THUDMESH_MODULE_PARAMETERS. In those the ID name is the enumerator's own spelling, so
// renaming one changes its ID; in the rows written by hand the key and the name are separate. The
// legacy multiband row still holds a place: without it and its enumerator, every later parameter
// would move down by one. Shared ranges reach further than their names suggest: `bipolarPercent`
// is also the range of the Sub Gen tune, in cents.
constexpr Row<Param> utilityRows[] {
    { Param::utilKind, "utilKind", choice ("Utility type", UtilityType::gain) },
    { Param::utilFundNote, "utilFundNote", choice ("Fundamental note", FundamentalNote, 17) },
    { Param::utilFundBoost, "utilFundBoost", number ("Fundamental boost (dB)", { -24, 24, 0.1f }, 6) },
    { Param::utilFundWidth, "utilFundWidth", number ("Fundamental width (octaves)", { 0.1f, 3, 0.01f }, 0.7f) },
    { Param::utilPitchShiftSemis, "utilPitchShiftSemis", number ("Pitch shift (semitones)", { -24, 24, 0.01f }, 0) },
    { Param::utilPitchShiftWindow, "utilPitchShiftWindow", number ("Pitch shift window (ms)", { 25, 120, 1 }, 60) },
    { Param::utilGain, "utilGain", number ("Gain (dB)", trimDb, 0) },
    { Param::utilPan, "utilPan", number ("Pan (%)", bipolarPercent, 0) },
    { Param::utilWidth, "utilWidth", number ("Stereo width (%)", { 0, 200, 1 }, 100) },
    { Param::utilDelayTime, "utilDelayTime", number ("Delay time (ms)", { 1, 1000, 0, 0.4f }, 250) },
    { Param::utilDelayFeedback, "utilDelayFeedback", number ("Delay feedback (%)", { 0, 95, 1 }, 30) },
    { Param::utilDelayMix, "utilDelayMix", number ("Delay mix (%)", percent, 35) },
    { Param::utilDelaySync, "utilDelaySync", toggle ("Delay tempo sync", false) },
    { Param::utilDelayDivision, "utilDelayDivision", choice ("Delay division", TempoDivision::quarter) },
    { Param::utilReverbMode, "utilReverbMode", choice ("Reverb mode", ReverbMode::hall) },
    { Param::utilReverbSize, "utilReverbSize", number ("Reverb size (%)", percent, 50) },
    { Param::utilReverbDamp, "utilReverbDamp", number ("Reverb damping (%)", percent, 50) },
    { Param::utilReverbMix, "utilReverbMix", number ("Reverb mix (%)", percent, 35) },
    { Param::utilReverbTrigger, "utilReverbTrigger", toggle ("Reverb note trigger", false) },
    { Param::utilPhaserRate, "utilPhaserRate", number ("Phaser rate (Hz)", { 0, 10, 0, 0.3f }, 0.5f) },
    { Param::utilPhaserDepth, "utilPhaserDepth", number ("Phaser depth (%)", percent, 60) },
    { Param::utilPhaserFeedback, "utilPhaserFeedback", number ("Phaser feedback (%)", { 0, 95, 1 }, 40) },
    { Param::utilPhaserMix, "utilPhaserMix", number ("Phaser mix (%)", percent, 50) },
    { Param::utilPhaserSync, "utilPhaserSync", toggle ("Phaser tempo sync", true) },
    { Param::utilPhaserFreeze, "utilPhaserFreeze", toggle ("Phaser freeze (static)", false) },
    { Param::utilPhaserDivision, "utilPhaserDivision", choice ("Phaser division", TempoDivision::quarter) },
    { Param::utilChorusRate, "utilChorusRate", number ("Chorus rate (Hz)", { 0.02f, 8, 0, 0.3f }, 0.8f) },
    { Param::utilChorusDepth, "utilChorusDepth", number ("Chorus depth (%)", percent, 60) },
    { Param::utilChorusMix, "utilChorusMix", number ("Chorus mix (%)", percent, 40) },
    { Param::utilMbLowMidFreq, "utilMbLowMidFreq", number ("Multiband Low/Mid split (Hz)", FrequencyRange, 200) },
    { Param::utilMbMidHighFreq, "utilMbMidHighFreq", number ("Multiband Mid/High split (Hz)", FrequencyRange, 2000) },
    { Param::utilMbBand, "utilMbBand", choice ("Multiband band (legacy, no longer used)", BandSplitBand::low) },
    { Param::utilMbMix, "utilMbMix", number ("Multiband band vs full mix (%)", percent, 100) },
    { Param::utilMbLowDrive, "utilMbLowDrive", number ("Multiband Low drive (%)", percent, 30) },
    { Param::utilMbLowLevel, "utilMbLowLevel", number ("Multiband Low level (%)", { 0, 200, 1 }, 100) },
    { Param::utilMbMidDrive, "utilMbMidDrive", number ("Multiband Mid drive (%)", percent, 30) },
    { Param::utilMbMidLevel, "utilMbMidLevel", number ("Multiband Mid level (%)", { 0, 200, 1 }, 100) },
    { Param::utilMbHighDrive, "utilMbHighDrive", number ("Multiband High drive (%)", percent, 30) },
    { Param::utilMbHighLevel, "utilMbHighLevel", number ("Multiband High level (%)", { 0, 200, 1 }, 100) },
    { Param::utilSampleMode, "utilSampleMode", choice ("Sample mode", SampleMode::loop) },
    { Param::utilSampleLevel, "utilSampleLevel", number ("Sample level (%)", { 0, 200, 1 }, 100) },
    { Param::utilSampleStart, "utilSampleStart", number ("Sample trim start", { 0, 1 }, 0) },
    { Param::utilSampleEnd, "utilSampleEnd", number ("Sample trim end", { 0, 1 }, 1) },
    { Param::utilSampleFadeIn, "utilSampleFadeIn", number ("Sample fade in", { 0, 1 }, 0) },
    { Param::utilSampleFadeOut, "utilSampleFadeOut", number ("Sample fade out", { 0, 1 }, 0) },
    { Param::utilSampleEditGain, "utilSampleEditGain", number ("Sample edit gain (dB)", trimDb, 0) },
    { Param::utilSampleReverse, "utilSampleReverse", toggle ("Sample reverse", false) },
    { Param::utilSampleDcOffset, "utilSampleDcOffset", number ("Sample DC offset", { -1, 1 }, 0) },
    { Param::utilSamplePitchEnvAmount, "utilSamplePitchEnvAmount", number ("Sample pitch env range (semitones)", { 0, 48 }, 24) },
    { Param::utilSamplePitch, "utilSamplePitch", number ("Sample pitch (semitones)", { -24, 24, 0.01f }, 0) },
    { Param::utilRingModMix, "utilRingModMix", number ("Ring Mod mix (%)", percent, 100) },
    { Param::utilFmAmount, "utilFmAmount", number ("FM amount (%)", percent, 50) },
    { Param::utilFmMix, "utilFmMix", number ("FM mix (%)", percent, 100) },
    { Param::utilSampleDelayL, "utilSampleDelayL", number ("Sample delay L (ms)", { 0, 500, 1 }, 0) },
    { Param::utilSampleDelayR, "utilSampleDelayR", number ("Sample delay R (ms)", { 0, 500, 1 }, 0) },
    { Param::utilSampleDelayLink, "utilSampleDelayLink", toggle ("Sample delay link L/R", false) },
    { Param::utilReverserWindow, "utilReverserWindow", number ("Reverser window (ms)", { 20, 2000, 0, 0.4f }, 300) },
    { Param::utilReverserMix, "utilReverserMix", number ("Reverser mix (%)", percent, 100) },
    { Param::utilReverserSync, "utilReverserSync", toggle ("Reverser tempo sync", true) },
    { Param::utilReverserDivision, "utilReverserDivision", choice ("Reverser division", TempoDivision::quarter) },
    { Param::utilDcFilterCutoff, "utilDcFilterCutoff", number ("DC filter cutoff (Hz)", { 1, 50, 1 }, 20) },
    { Param::utilVolShaperRate, "utilVolShaperRate", number ("Volume Shaper rate (ms)", { 20, 2000, 0, 0.4f }, 500) },
    { Param::utilVolShaperSync, "utilVolShaperSync", toggle ("Volume Shaper tempo sync", true) },
    { Param::utilVolShaperDivision, "utilVolShaperDivision", choice ("Volume Shaper division", TempoDivision::quarter) },
    { Param::utilVolShaperSmooth, "utilVolShaperSmooth", number ("Volume Shaper smooth (%)", percent, 25) },
    { Param::utilVolShaperMix, "utilVolShaperMix", number ("Volume Shaper mix (%)", percent, 100) },
    { Param::utilClipInputGain, "utilClipInputGain", number ("Clip input gain (dB)", trimDb, 0) },
    { Param::utilClipDrive, "utilClipDrive", number ("Clip drive (%)", percent, 40) },
    { Param::utilClipTone, "utilClipTone", number ("Clip tone highpass (Hz)", FrequencyRange, 200) },
    { Param::utilClipSymmetry, "utilClipSymmetry", number ("Clip symmetry (%)", bipolarPercent, 0) },
    { Param::utilClipFilter, "utilClipFilter", number ("Clip filter lowpass (Hz)", FrequencyRange, 8000) },
    { Param::utilClipMix, "utilClipMix", number ("Clip mix (%)", percent, 100) },
    { Param::utilClipLpFilter, "utilClipLpFilter", number ("Clip LP filter (Hz)", FrequencyRange, 20000) },
    { Param::utilClipOutputGain, "utilClipOutputGain", number ("Clip output gain (dB)", trimDb, 0) },
    { Param::utilDonkeyBpOn, "utilDonkeyBpOn", toggle ("PhatFilter bandpass on", false) },
    { Param::utilDonkeyBpLink, "utilDonkeyBpLink", toggle ("PhatFilter bandpass link low/high", false) },
    { Param::utilDonkeyBpType, "utilDonkeyBpType", choice ("PhatFilter bandpass type", PhatBandpassType::classic) },
    { Param::utilDonkeyBpLow, "utilDonkeyBpLow", number ("PhatFilter bandpass low freq (Hz)", FrequencyRange, 120) },
    { Param::utilDonkeyBpHigh, "utilDonkeyBpHigh", number ("PhatFilter bandpass high freq (Hz)", FrequencyRange, 4000) },
    { Param::utilDonkeyBpLowRes, "utilDonkeyBpLowRes", number ("PhatFilter bandpass low resonance (%)", percent, 15) },
    { Param::utilDonkeyBpHighRes, "utilDonkeyBpHighRes", number ("PhatFilter bandpass high resonance (%)", percent, 15) },
    { Param::utilDonkeyBpMix, "utilDonkeyBpMix", number ("PhatFilter bandpass mix (%)", percent, 100) },
    { Param::utilDonkeyDist1Type, "utilDonkeyDist1Type", choice ("PhatFilter distortion 1 type", PhatDistortionType::bitcrusher) },
    { Param::utilDonkeyDist1Amount, "utilDonkeyDist1Amount", number ("PhatFilter distortion 1 amount (%)", percent, 40) },
    { Param::utilDonkeyDist1Freq, "utilDonkeyDist1Freq", number ("PhatFilter distortion 1 resonator freq (Hz)", FrequencyRange, 150) },
    { Param::utilDonkeyDist1Range, "utilDonkeyDist1Range", number ("PhatFilter distortion 1 resonator range (%)", percent, 50) },
    { Param::utilDonkeyDist2Type, "utilDonkeyDist2Type", choice ("PhatFilter distortion 2 type", PhatDistortionType::soft) },
    { Param::utilDonkeyDist2Amount, "utilDonkeyDist2Amount", number ("PhatFilter distortion 2 amount (%)", percent, 0) },
    { Param::utilDonkeyDist2Freq, "utilDonkeyDist2Freq", number ("PhatFilter distortion 2 resonator freq (Hz)", FrequencyRange, 150) },
    { Param::utilDonkeyDist2Range, "utilDonkeyDist2Range", number ("PhatFilter distortion 2 resonator range (%)", percent, 50) },
    { Param::utilDonkeyDist3Type, "utilDonkeyDist3Type", choice ("PhatFilter distortion 3 type", PhatDistortionType::soft) },
    { Param::utilDonkeyDist3Amount, "utilDonkeyDist3Amount", number ("PhatFilter distortion 3 amount (%)", percent, 0) },
    { Param::utilDonkeyDist3Freq, "utilDonkeyDist3Freq", number ("PhatFilter distortion 3 resonator freq (Hz)", FrequencyRange, 150) },
    { Param::utilDonkeyDist3Range, "utilDonkeyDist3Range", number ("PhatFilter distortion 3 resonator range (%)", percent, 50) },
    { Param::utilDonkeyFilterType, "utilDonkeyFilterType", choice ("PhatFilter filter type", PhatFilterType::lowpass) },
    { Param::utilDonkeyCutoff, "utilDonkeyCutoff", number ("PhatFilter filter cutoff (Hz)", FrequencyRange, 4000) },
    { Param::utilDonkeyReso, "utilDonkeyReso", number ("PhatFilter filter res/amount/gain/feedback (%)", percent, 30) },
    { Param::utilDonkeyFilterDrive, "utilDonkeyFilterDrive", number ("PhatFilter filter drive/BW/damp (%)", percent, 0) },
    { Param::utilDonkeyFilterMix, "utilDonkeyFilterMix", number ("PhatFilter filter mix (%)", percent, 100) },
    { Param::utilDonkeyFilterRange, "utilDonkeyFilterRange", choice ("PhatFilter filter range / pole count", FilterRangeChoices, 0) },
    { Param::utilDonkeyEnhanceType, "utilDonkeyEnhanceType", choice ("PhatFilter bass enhancer type", PhatEnhancerType::harmonic) },
    { Param::utilDonkeyEnhance, "utilDonkeyEnhance", number ("PhatFilter bass enhance amount (%)", percent, 40) },
    { Param::utilDonkeyEnhanceTune, "utilDonkeyEnhanceTune", number ("PhatFilter bass enhance tune (Hz)", { 40, 400, 1, 0.4f }, 120) },
    { Param::utilDonkeyCompType, "utilDonkeyCompType", choice ("PhatFilter compressor type", PhatCompressorType::fet) },
    { Param::utilDonkeyCompAmount, "utilDonkeyCompAmount", number ("PhatFilter compressor amount (%)", percent, 0) },
    { Param::utilDonkeyCompRelease, "utilDonkeyCompRelease", number ("PhatFilter compressor release (ms)", { 20, 1000, 0, 0.3f }, 150) },
    { Param::utilAutoFilterType, "utilAutoFilterType", choice ("AutoFilter filter type", AutoFilterType::lowpass) },
    { Param::utilAutoFilterSlope, "utilAutoFilterSlope", choice ("AutoFilter slope / peak width (HP/LP = slope; BP/PK = width)", FilterSlopeChoices, 1) },
    { Param::utilAutoFilterCutoff, "utilAutoFilterCutoff", number ("AutoFilter cutoff (Hz)", FrequencyRange, 800) },
    { Param::utilAutoFilterReso, "utilAutoFilterReso", number ("AutoFilter resonance (%)", percent, 30) },
    { Param::utilAutoFilterFatness, "utilAutoFilterFatness", number ("AutoFilter fatness (%)", percent, 0) },
    { Param::utilAutoFilterSpread, "utilAutoFilterSpread", number ("AutoFilter stereo spread (%)", percent, 0) },
    { Param::utilAutoFilterEnvAmount, "utilAutoFilterEnvAmount", number ("AutoFilter envelope amount (%)", bipolarPercent, 60) },
    { Param::utilAutoFilterLfoAmount, "utilAutoFilterLfoAmount", number ("AutoFilter LFO amount (%)", bipolarPercent, 0) },
    { Param::utilAutoFilterEnvAmountReso, "utilAutoFilterEnvAmountReso", number ("AutoFilter envelope amount -> reso (%)", bipolarPercent, 0) },
    { Param::utilAutoFilterLfoAmountReso, "utilAutoFilterLfoAmountReso", number ("AutoFilter LFO amount -> reso (%)", bipolarPercent, 0) },
    { Param::utilAutoFilterThreshold, "utilAutoFilterThreshold", number ("AutoFilter envelope threshold (dB)", { -60, 0 }, -30) },
    { Param::utilAutoFilterDynamic, "utilAutoFilterDynamic", number ("AutoFilter envelope dynamic (%)", percent, 0) },
    { Param::utilAutoFilterEnvDelay, "utilAutoFilterEnvDelay", number ("AutoFilter envelope delay (ms)", { 0, 2000, 0, 0.35f }, 0) },
    { Param::utilAutoFilterEnvDelaySync, "utilAutoFilterEnvDelaySync", toggle ("AutoFilter envelope delay tempo sync", false) },
    { Param::utilAutoFilterEnvDelayDivision, "utilAutoFilterEnvDelayDivision", choice ("AutoFilter envelope delay division", TempoDivision::eighth) },
    { Param::utilAutoFilterAttack, "utilAutoFilterAttack", number ("AutoFilter envelope attack (ms)", { 0.1f, 500, 0, 0.3f }, 5) },
    { Param::utilAutoFilterDecay, "utilAutoFilterDecay", number ("AutoFilter envelope decay (ms)", { 1, 2000, 0, 0.3f }, 150) },
    { Param::utilAutoFilterSustain, "utilAutoFilterSustain", number ("AutoFilter envelope sustain (%)", percent, 60) },
    { Param::utilAutoFilterRelease, "utilAutoFilterRelease", number ("AutoFilter envelope release (ms)", { 10, 4000, 0, 0.3f }, 250) },
    { Param::utilAutoFilterPreAmount, "utilAutoFilterPreAmount", number ("AutoFilter pre-filter distortion (%)", percent, 0) },
    { Param::utilAutoFilterPreMode, "utilAutoFilterPreMode", choice ("AutoFilter pre-filter distortion mode", AutoFilterDriveMode::classic) },
    { Param::utilAutoFilterPostAmount, "utilAutoFilterPostAmount", number ("AutoFilter post-filter distortion (%)", percent, 0) },
    { Param::utilAutoFilterPostMode, "utilAutoFilterPostMode", choice ("AutoFilter post-filter distortion mode", AutoFilterDriveMode::classic) },
    { Param::utilAutoFilterLfoSync, "utilAutoFilterLfoSync", toggle ("AutoFilter LFO tempo sync", false) },
    { Param::utilAutoFilterLfoRate, "utilAutoFilterLfoRate", number ("AutoFilter LFO rate (Hz)", { 0.02f, 20, 0, 0.3f }, 2) },
    { Param::utilAutoFilterLfoDivision, "utilAutoFilterLfoDivision", choice ("AutoFilter LFO division", TempoDivision::quarter) },
    { Param::utilAutoFilterSyncPhase, "utilAutoFilterSyncPhase", number ("AutoFilter LFO sync phase", { 0, 360 }, 0) },
    { Param::utilAutoFilterStereoPhase, "utilAutoFilterStereoPhase", number ("AutoFilter LFO stereo phase", { 0, 360 }, 90) },
    { Param::utilAutoFilterRetrigger, "utilAutoFilterRetrigger", choice ("AutoFilter envelope/LFO retrigger", OffOnChoice::on) },
    { Param::utilAutoFilterTrigger, "utilAutoFilterTrigger", toggle ("AutoFilter envelope note trigger", false) },
    { Param::utilAutoFilterLfoWave, "utilAutoFilterLfoWave", choice ("AutoFilter LFO waveform", AutoFilterLfoWave::sawDown) },
    { Param::utilAutoFilterPulseWidth, "utilAutoFilterPulseWidth", number ("AutoFilter LFO pulse width (%)", { 1, 99, 1 }, 50) },
    { Param::utilAutoFilterDry, "utilAutoFilterDry", number ("AutoFilter dry level (dB)", { -60, 6 }, -60) },
    { Param::utilAutoFilterEffect, "utilAutoFilterEffect", number ("AutoFilter effect level (dB)", { -60, 6 }, 0) },
    { Param::dualFilterAType, "dualFilterAType", choice ("Dual Filter A type", DualFilterType::lowpass) },
    { Param::dualFilterACutoff, "dualFilterACutoff", number ("Dual Filter A cutoff (Hz)", FrequencyRange, 1200) },
    { Param::dualFilterAReso, "dualFilterAReso", number ("Dual Filter A resonance (%)", percent, 20) },
    { Param::dualFilterADrive, "dualFilterADrive", number ("Dual Filter A drive (%)", percent, 0) },
    { Param::dualFilterAWidth, "dualFilterAWidth", choice ("Dual Filter A bandpass width", FilterSlopeChoices, 1) },
    { Param::dualFilterARange, "dualFilterARange", choice ("Dual Filter A range / pole count", FilterRangeChoices, 0) },
    { Param::dualFilterAMix, "dualFilterAMix", number ("Dual Filter A mix (%)", percent, 100) },
    { Param::dualFilterBType, "dualFilterBType", choice ("Dual Filter B type", DualFilterType::lowpass) },
    { Param::dualFilterBCutoff, "dualFilterBCutoff", number ("Dual Filter B cutoff (Hz)", FrequencyRange, 4000) },
    { Param::dualFilterBReso, "dualFilterBReso", number ("Dual Filter B resonance (%)", percent, 20) },
    { Param::dualFilterBDrive, "dualFilterBDrive", number ("Dual Filter B drive (%)", percent, 0) },
    { Param::dualFilterBWidth, "dualFilterBWidth", choice ("Dual Filter B bandpass width", FilterSlopeChoices, 1) },
    { Param::dualFilterBRange, "dualFilterBRange", choice ("Dual Filter B range / pole count", FilterRangeChoices, 0) },
    { Param::dualFilterBMix, "dualFilterBMix", number ("Dual Filter B mix (%)", percent, 100) },
    { Param::dualFilterRouting, "dualFilterRouting", choice ("Dual Filter routing", DualFilterRouting::series) },
    { Param::dualFilterLinkCutoff, "dualFilterLinkCutoff", choice ("Dual Filter link cutoff", OffOnChoice::off) },
    { Param::dualFilterMix, "dualFilterMix", number ("Dual Filter mix (%)", percent, 100) },
    { Param::utilMonoBassFreq, "utilMonoBassFreq", number ("Mono Bass frequency (Hz)", { 20, 500, 1, 0.4f }, 120) },
    { Param::utilMonoBassAmount, "utilMonoBassAmount", number ("Mono Bass amount (%)", percent, 100) },
    { Param::utilSubGenTune, "utilSubGenTune", number ("Sub Gen tune (cents)", bipolarPercent, 0) },
    { Param::utilSubGenLevel, "utilSubGenLevel", number ("Sub Gen level (dB)", { -60, 6, 0.1f }, -6) },
    { Param::utilSubGenAttack, "utilSubGenAttack", number ("Sub Gen attack (ms)", { 1, 200, 0.1f, 0.4f }, 3) },
    { Param::utilSubGenDecay, "utilSubGenDecay", number ("Sub Gen decay (ms)", { 1, 2000, 1, 0.35f }, 200) },
    { Param::utilSubGenSustain, "utilSubGenSustain", number ("Sub Gen sustain (%)", percent, 100) },
    { Param::utilSubGenRelease, "utilSubGenRelease", number ("Sub Gen release (ms)", { 1, 2000, 1, 0.35f }, 120) },
    { Param::utilSubGenMovement, "utilSubGenMovement", number ("Sub Gen movement (%)", percent, 25) },
    { Param::utilFlangerRate, "utilFlangerRate", number ("Flanger rate (Hz)", { 0.02f, 10, 0, 0.3f }, 0.25f) },
    { Param::utilFlangerDepth, "utilFlangerDepth", number ("Flanger depth (%)", percent, 70) },
    { Param::utilFlangerFeedback, "utilFlangerFeedback", number ("Flanger feedback (%)", { 0, 95, 1 }, 50) },
    { Param::utilFlangerMix, "utilFlangerMix", number ("Flanger mix (%)", percent, 50) },
    { Param::utilFlangerSync, "utilFlangerSync", toggle ("Flanger tempo sync", true) },
    { Param::utilFlangerDivision, "utilFlangerDivision", choice ("Flanger division", TempoDivision::quarter) },
    { Param::utilWaveshaperMode, "utilWaveshaperMode", choice ("Waveshaper mode", WaveshaperMode::shape) },
    { Param::utilWaveshaperCharacter, "utilWaveshaperCharacter", choice ("Waveshaper character", WaveshaperCharacter::smooth) },
    { Param::utilWaveshaperDrive, "utilWaveshaperDrive", number ("Waveshaper drive", { 1, 20 }, 4) },
    { Param::utilWaveshaperSymmetry, "utilWaveshaperSymmetry", number ("Waveshaper symmetry (%)", bipolarPercent, 0) },
    { Param::utilWaveshaperTone, "utilWaveshaperTone", number ("Waveshaper tone (%)", percent, 100) },
    { Param::utilWaveshaperOutput, "utilWaveshaperOutput", number ("Waveshaper output gain (dB)", trimDb, 0) },
    { Param::utilPitchEnvRange, "utilPitchEnvRange", number ("Pitch Env range (semitones)", { 0, 48 }, 12) },
    { Param::utilPitchEnvLength, "utilPitchEnvLength", number ("Pitch Env length (ms)", { 5, 5000, 0, 0.3f }, 400) },
    { Param::utilPitchEnvSmooth, "utilPitchEnvSmooth", number ("Pitch Env smooth (%)", percent, 20) },
    { Param::utilPitchEnvMix, "utilPitchEnvMix", number ("Pitch Env mix (%)", percent, 100) },
    { Param::utilPitchEnvTrigger, "utilPitchEnvTrigger", toggle ("Pitch Env note trigger", false) },
    { Param::utilGroupOutGain, "utilGroupOutGain", number ("Group Out gain (dB)", trimDb, 0) },
    { Param::utilAdvReverbMode, "utilAdvReverbMode", choice ("Advanced Reverb mode", AdvReverbMode::room) },
    { Param::utilAdvReverbSize, "utilAdvReverbSize", number ("Advanced Reverb size (%)", percent, 50) },
    { Param::utilAdvReverbDecay, "utilAdvReverbDecay", number ("Advanced Reverb decay (%)", percent, 50) },
    { Param::utilAdvReverbDepth, "utilAdvReverbDepth", number ("Advanced Reverb depth (%)", percent, 30) },
    { Param::utilAdvReverbPreDelay, "utilAdvReverbPreDelay", number ("Advanced Reverb pre-delay (ms)", { 0, 250 }, 0) },
    { Param::utilAdvReverbWidth, "utilAdvReverbWidth", number ("Advanced Reverb width (%)", percent, 100) },
    { Param::utilAdvReverbHighPass, "utilAdvReverbHighPass", number ("Advanced Reverb high pass (Hz)", FrequencyRange, 100) },
    { Param::utilAdvReverbLowPass, "utilAdvReverbLowPass", number ("Advanced Reverb low pass (Hz)", FrequencyRange, 12000) },
    { Param::utilAdvReverbMix, "utilAdvReverbMix", number ("Advanced Reverb mix (%)", percent, 35) },
    { Param::utilAdvReverbTrigger, "utilAdvReverbTrigger", toggle ("Advanced Reverb note trigger", false) },
    { Param::utilCrushPreamp, "utilCrushPreamp", number ("Crush preamp (dB)", { 0, 48, 0.1f }, 0) },
    { Param::utilCrushBits, "utilCrushBits", number ("Crush resolution (bits)", { 1, 25, 1 }, 16) },
    { Param::utilCrushDcShift, "utilCrushDcShift", toggle ("Crush DC shift (mid-tread)", false) },
    { Param::utilCrushDither, "utilCrushDither", number ("Crush dithering (%)", percent, 0) },
    { Param::utilCrushFreq, "utilCrushFreq", number ("Crush resampler frequency (Hz)", { 44, 44100, 0, 0.25f }, 6000) },
    { Param::utilCrushJitter, "utilCrushJitter", number ("Crush jitter (%)", percent, 0) },
    { Param::utilCrushApproxOn, "utilCrushApproxOn", toggle ("Crush approximative filter on", true) },
    { Param::utilCrushApproxDeviation, "utilCrushApproxDeviation", number ("Crush approx filter deviation (%)", bipolarPercent, 0) },
    { Param::utilCrushImagesOn, "utilCrushImagesOn", toggle ("Crush images filter on", false) },
    { Param::utilCrushImagesShift, "utilCrushImagesShift", number ("Crush images filter shift (%)", percent, 0) },
    { Param::utilCrushFilterType, "utilCrushFilterType", choice ("Crush filter type", CrushFilterType::bypass) },
    { Param::utilCrushFilterCutoff, "utilCrushFilterCutoff", number ("Crush filter cutoff (Hz)", FrequencyRange, 8000) },
    { Param::utilCrushFilterReso, "utilCrushFilterReso", number ("Crush filter reso/bandwidth (%)", percent, 20) },
    { Param::utilCrushFilterOrder, "utilCrushFilterOrder", toggle ("Crush filter post-position", false) },
    { Param::utilCrushMix, "utilCrushMix", number ("Crush mix (%)", percent, 100) },
    { Param::utilCrushOutput, "utilCrushOutput", number ("Crush output gain (dB)", trimDb, 0) },
#define THUDMESH_PARAM_ROW(param, spec) { Param::param, #param, spec },
    THUDMESH_MODULE_PARAMETERS (THUDMESH_PARAM_ROW)
#undef THUDMESH_PARAM_ROW
};

// A table of its own because its family text differs: it reads "M1 Mix (%)", with no module kind
// in between. `wet` has to remain the last enumerator, since numSlotParams is its value plus one;
// a parameter added behind it would fall outside the count and share its place with the next
// slot's kind.
constexpr Row<Param> wetRows[] {
    { Param::wet, "wet", number ("Mix (%)", percent, 100) },
};
// clang-format on

constexpr std::array<float, numEqBands> defaultBandHz { 80,  240, 750, 2200, 6000, 14000, 35,   55,
                                                        120, 180, 400, 1100, 1600, 3200,  9000, 18000 };

// The lambda exists because the table is filled by calls and then has to become a constant. As
// everything here is worked out by the compiler, the table is ready before any code runs, so the
// lists of IDs and names can be built from it at any time. A row whose key lies beyond the array
// stops the build too, because such a write is not allowed in a constant expression.
constexpr auto slotTable = []
{
    // One entry for each Param, not for each slot. All names are null at this point, which is how
    // a forgotten one is recognised at the end.
    Table<numSlotParams> table;
    // The family text brings its own punctuation, as the slot's label has none: "M1" and ": " and
    // "Bypass" make "M1: Bypass".
    table.add (": ", commonRows);
    // The leading space parts the family from the label, as in "M1 Filter: Filter cutoff (Hz)".
    // Altering these texts changes what the host shows but no ID.
    table.add (" Filter: ", filterRows);
    table.add (" Distortion: ", distortionRows);
    // The only family with more than one member. Its text ends where the band's number follows, so
    // the third band reads "M1 EQ: EQ band 3 freq (Hz)". The nine rows are copied once for each
    // band, each copy with its own member number and its own spec.
    table.add (" EQ: EQ band ", eqBandRows, numEqBands);
    // These keys begin right behind the last band. The calls could come in any order as long as no
    // two arrays claim the same key; if they did, the later call would win without a word.
    table.add (" EQ: ", eqRows);
    table.add (" Dynamics: ", dynamicsRows);
    // Includes the module list's parameters, so they show under this family as well, whatever kind
    // they serve.
    table.add (" Utility: ", utilityRows);
    table.add (" ", wetRows);

    // Has to come after the bands are added, because add would write the shared 1000 Hz back. Band
    // 0 is entry 17 and gets 80 Hz, band 1 is entry 26 and gets 240, band 6 is entry 71 and gets
    // 35. Only the entry's copy changes, not the row. The list holds 16 numbers: with more bands
    // than that the rest would be filled with 0 Hz, below the range's lower end of 20, and with
    // fewer the list would no longer compile.
    for (int band = 0; band < numEqBands; ++band)
        table.entries[(size_t) eqParam (Param::eqFreq1, band)].spec.defaultValue = defaultBandHz[(size_t) band];

    return table;
}();

// Adding an enumerator without a row fails here instead of leaving a parameter with no name, text
// or range. A row under the wrong key is caught as well, provided that no other row fills the key
// it should have had. The check looks at nothing but the presence of a name: a wrong text, range
// or spelling gets through.
static_assert (slotTable.isComplete());

// Tells the numbered parameters from the rest by their place in the enum: from eqType1 up to, but
// not including, eqOffset. The entry's member cannot answer this, since it is 0 both for the first
// band and for every parameter without a number. Settings of the whole EQ, such as eqGainOut, lie
// beyond the upper end and so get no number. A field placed outside these bounds would lose its
// number, and all bands would then share one ID for it.
constexpr bool isBandParam (Param param)
{
    return param >= Param::eqType1 && param < Param::eqOffset;
}
} // namespace

// Slots count from 0 in an ID but bands from 1: slot 0 with the third band's frequency gives
// "m0_eqFreq" and then "3", so "m0_eqFreq3", while the cutoff of slot 3 is "m3_filterCutoff".
// ParamRef::fromId finds a parameter by exactly this text, so a new spelling makes IDs already
// written to a file unknown. The slot is not checked.
juce::String idOf (int slot, Param param)
{
    // The enumerator is the index. For a band other than the first it has no name of its own and
    // comes from eqParam.
    const auto& entry = slotTable.entries[(size_t) param];
    auto id = makeParamId (slot, entry.name);

    // The sum is taken before `<<` appends it, so member 2 adds "3". Without the number all bands
    // would have the same ID, and a lookup would find only the first.
    if (isBandParam (param))
        id << entry.member + 1;

    return id;
}

// Joins the slot's label, the family, a band's number where there is one, and the row's text. The
// slot counts from 1 here, unlike in the ID: the parameter "m0_filterCutoff" is shown as "M1
// Filter: Filter cutoff (Hz)".
juce::String displayNameOf (int slot, Param param)
{
    const auto& entry = slotTable.entries[(size_t) param];
    // slotLabel comes first because it returns a juce::String; the texts after it are plain
    // character pointers, which could not be added to each other.
    auto name = slotLabel (slot) + entry.family;

    // The family ends in a space but the row's text does not begin with one, hence the space after
    // the number: "EQ band 3 " and then "freq (Hz)".
    if (isBandParam (param))
        name << entry.member + 1 << " ";

    // The text comes from the spec, not from the entry's name, which is used for the ID alone.
    return name + entry.spec.text;
}
} // namespace ParameterRows

// The reference points into the constant table, so it stays valid for the whole run and can be
// kept. The default in it is the same for every slot; ParamRef::defaultValue has to be asked where
// the first two slots of a new patch matter. `param` must be one of a slot's parameters, which
// ParamRef::spec ensures by asking isGlobal first.
const ParamSpec& specOf (Param param) noexcept
{
    return ParameterRows::slotTable.entries[(size_t) param].spec;
}
} // namespace Thudmesh
