/*
 * Pairs each choice enum with the texts of its items, so that an enumerator's value, its place in
 * the name list and the index kept in a patch are one number. Every enum is followed by its own
 * specialisation of choiceNames, which numChoices and nameOf read. Where both lists are written by
 * hand, the compiler doesn't compare them, so a new item must go into both, at the end. The plain
 * arrays after the enums have no enumerators.
 */
#pragma once

#include "model/ModuleList.h"

#include <array>

// The items of every choice parameter. Saved patches store an item's index, so no list may be reordered.

namespace Thudmesh
{
/** The texts of an enum's items, in index order. */
template <typename Choice>
inline constexpr auto choiceNames = nullptr;

// Counts the names, not the enumerators. An enum without its own choiceNames falls back to the
// nullptr primary, which has no size(), so using it here stops the build.
template <typename Choice>
inline constexpr int numChoices = (int) choiceNames<Choice>.size();

// Takes only values that the enum lists, as the lookup checks no bounds at run time. A number from
// outside has to be compared with numChoices before it is cast to Choice.
template <typename Choice>
constexpr const char* nameOf (Choice choice) noexcept
{
    return choiceNames<Choice>[(std::size_t) choice];
}

// clang-format off
enum class ModuleKind { bypass, filter, distortion, dynamics, utility, eq };
template <> inline constexpr auto choiceNames<ModuleKind> = std::array {
    "Bypass", "Filter", "Distortion", "Dynamics", "Utility", "EQ"
};

// bypass must stay at 0: filterTypesByName starts from a zeroed array and leaves an entry alone
// when no name matches, so 0 is what an unmatched type becomes.
enum class FilterType {
    bypass, lowpass, highpass, bandpass, notch, allpass, combPlus, resonator, formant, am, peak, combMinus, diodeLp,
    phaserPlus, resonatorEven, resonatorOdd, flangerPlus, chorus, sampleHold, phaserMinus, flangerMinus
};
// These texts are also lookup keys. filterTypesByName compares them letter for letter with the
// other filter lists, so changing "Comb+" here alone would turn the Comb+ of those lists into
// Bypass.
template <> inline constexpr auto choiceNames<FilterType> = std::array {
    "Bypass", "Lowpass", "Highpass", "Bandpass", "Notch", "Allpass", "Comb+", "Resonator", "Formant", "AM", "Peak",
    "Comb-", "Diode LP", "Phaser+", "Resonator Even", "Resonator Odd", "Flanger+", "Chorus", "S&H", "Phaser-",
    "Flanger-"
};

// Shares many shapes with PhatDistortionType but not their numbers: rectify is 13 here and 9
// there, so a cast can't carry an index from one to the other.
enum class DistCurveType {
    softClip, hardClip, tubeAmp, clipDistortion, foldback, wavewrap, square, cubic, bitcrush, saturator, presence,
    waveshape, warble, rectify, diode, fuzz, decimator, zeroSquare, resonator, resonatorEven, resonatorOdd
};
template <> inline constexpr auto choiceNames<DistCurveType> = std::array {
    "Soft clip", "Hard clip", "Tube Amp", "Clip Distortion", "Foldback", "Wavewrap", "Square", "Cubic", "Bitcrush",
    "Saturator", "Presence", "Waveshape", "Warble", "Rectify", "Diode", "Fuzz", "Decimator", "Zero Square",
    "Resonator", "Resonator Even", "Resonator Odd"
};

// This macro and the next pick one field from each row of the module lists and drop the rest
// through the ellipsis. Enum and names thus grow from the same rows and can't differ in length or
// order.
#define THUDMESH_ENUMERATOR(Kind, id, ...) id,
#define THUDMESH_NAME(Kind, id, name, ...) name,
enum class DynamicsType { THUDMESH_DYNAMICS_MODULES (THUDMESH_ENUMERATOR) };
template <> inline constexpr auto choiceNames<DynamicsType> = std::array { THUDMESH_DYNAMICS_MODULES (THUDMESH_NAME) };

enum class UtilityType { THUDMESH_UTILITY_MODULES (THUDMESH_ENUMERATOR) };
template <> inline constexpr auto choiceNames<UtilityType> = std::array { THUDMESH_UTILITY_MODULES (THUDMESH_NAME) };
#undef THUDMESH_NAME
#undef THUDMESH_ENUMERATOR

enum class EqMode { full, easy };
template <> inline constexpr auto choiceNames<EqMode> = std::array { "Full", "Easy" };

enum class EqBandType { bell, lowShelf, highShelf, lowPass, highPass, mShape, mResonator };
template <> inline constexpr auto choiceNames<EqBandType> = std::array {
    "Bell", "Low shelf", "High shelf", "Low pass", "High pass", "M-Shape", "M-Resonator"
};

enum class EqResonatorMode { regular, even, odd };
template <> inline constexpr auto choiceNames<EqResonatorMode> = std::array { "Regular", "Even", "Odd" };

enum class ClipperType { hard, soft, saturate };
template <> inline constexpr auto choiceNames<ClipperType> = std::array { "Hard", "Soft", "Saturate" };

enum class AdvCompressorMode { normal, ott };
template <> inline constexpr auto choiceNames<AdvCompressorMode> = std::array { "Normal", "OTT" };

enum class AdvCompressorDetector { peak, rms };
template <> inline constexpr auto choiceNames<AdvCompressorDetector> = std::array { "Peak", "RMS" };

enum class ReverbMode { hall, plate, spring };
template <> inline constexpr auto choiceNames<ReverbMode> = std::array { "Hall", "Plate", "Spring" };

enum class BandSplitBand { low, mid, high };
template <> inline constexpr auto choiceNames<BandSplitBand> = std::array { "Low", "Mid", "High" };

enum class SampleMode { loop, midiTrigger };
template <> inline constexpr auto choiceNames<SampleMode> = std::array { "Loop", "MIDI Trigger" };

enum class PhatBandpassType { classic, clean, fat, sharp };
template <> inline constexpr auto choiceNames<PhatBandpassType> = std::array { "Classic", "Clean", "Fat", "Sharp" };

enum class PhatDistortionType {
    soft, hard, fold, wavewrap, squared, grit, bitcrusher, tube, scream, rectify, diode, dirt, waveshape, zeroSquare,
    saturator, clipDistortion, decimator, warble, resonator, resonatorEven, resonatorOdd
};
template <> inline constexpr auto choiceNames<PhatDistortionType> = std::array {
    "Soft", "Hard", "Fold", "Wavewrap", "Squared", "Grit", "Bitcrusher", "Tube", "Scream", "Rectify", "Diode", "Dirt",
    "Waveshape", "Zero Square", "Saturator", "Clip Distortion", "Decimator", "Warble", "Resonator", "Resonator Even",
    "Resonator Odd"
};

// filterTypeOf maps these by text: combMinus is 6 here and 11 in FilterType. ringMod has no
// namesake there, so it maps to bypass.
enum class PhatFilterType {
    lowpass, bandpass, highpass, notch, peak, combPlus, combMinus, ringMod, allpass, resonator, formant, am, diodeLp,
    phaserPlus, phaserMinus, flangerPlus, flangerMinus, chorus, sampleHold, resonatorEven, resonatorOdd
};
template <> inline constexpr auto choiceNames<PhatFilterType> = std::array {
    "Lowpass", "Bandpass", "Highpass", "Notch", "Peak", "Comb+", "Comb-", "RingMod", "Allpass", "Resonator",
    "Formant", "AM", "Diode LP", "Phaser+", "Phaser-", "Flanger+", "Flanger-", "Chorus", "S&H", "Resonator Even",
    "Resonator Odd"
};

enum class PhatEnhancerType { harmonic, clean };
template <> inline constexpr auto choiceNames<PhatEnhancerType> = std::array { "Harmonic", "Clean" };

enum class PhatCompressorType { fet, vca, opto };
template <> inline constexpr auto choiceNames<PhatCompressorType> = std::array { "FET", "VCA", "Opto" };

enum class AutoFilterType { highpass, bandpass, lowpass, peak };
template <> inline constexpr auto choiceNames<AutoFilterType> = std::array {
    "Highpass", "Bandpass", "Lowpass", "Peak"
};

enum class AutoFilterDriveMode { classic, tube, scream };
template <> inline constexpr auto choiceNames<AutoFilterDriveMode> = std::array { "Classic", "Tube", "Scream" };

enum class OffOnChoice { off, on };
template <> inline constexpr auto choiceNames<OffOnChoice> = std::array { "Off", "On" };

enum class AutoFilterLfoWave { sawDown, sawUp, triangle, pulse, random };
template <> inline constexpr auto choiceNames<AutoFilterLfoWave> = std::array {
    "Saw Down", "Saw Up", "Triangle", "Pulse", "Random"
};

// There is no bypass item, so lowpass is 0 and a cast to FilterType would be wrong from the first
// item on. By name, peak goes from 4 to 10.
enum class DualFilterType {
    lowpass, highpass, bandpass, notch, peak, allpass, combPlus, resonator, combMinus, formant, am, phaserPlus,
    diodeLp, flangerPlus, chorus, sampleHold, resonatorEven, resonatorOdd, phaserMinus, flangerMinus
};
template <> inline constexpr auto choiceNames<DualFilterType> = std::array {
    "Lowpass", "Highpass", "Bandpass", "Notch", "Peak", "Allpass", "Comb+", "Resonator", "Comb-", "Formant", "AM",
    "Phaser+", "Diode LP", "Flanger+", "Chorus", "S&H", "Resonator Even", "Resonator Odd", "Phaser-", "Flanger-"
};

enum class DualFilterRouting { series, parallel };
template <> inline constexpr auto choiceNames<DualFilterRouting> = std::array { "Series", "Parallel" };

enum class WaveshaperMode { shape, fold };
template <> inline constexpr auto choiceNames<WaveshaperMode> = std::array { "Shape", "Fold" };

enum class WaveshaperCharacter { smooth, hard, draw };
template <> inline constexpr auto choiceNames<WaveshaperCharacter> = std::array { "Smooth", "Hard", "Draw" };

enum class AdvReverbMode { chamber, room, hall, space };
template <> inline constexpr auto choiceNames<AdvReverbMode> = std::array { "Chamber", "Room", "Hall", "Space" };

// The first five items have the same numbers as in FilterType, but peak is 5 here and 10 there; a
// cast would pick allpass.
enum class CrushFilterType { bypass, lowpass, highpass, bandpass, notch, peak };
template <> inline constexpr auto choiceNames<CrushFilterType> = std::array {
    "Bypass", "Lowpass", "Highpass", "Bandpass", "Notch", "Peak"
};

enum class MasterMode { none, limiter, softClip };
template <> inline constexpr auto choiceNames<MasterMode> = std::array { "None", "Limiter", "Soft Clip" };

// Runs opposite to OffOnChoice: index 0 is on, so the value can't be read as a switch.
enum class MidiMode { on, bypass };
template <> inline constexpr auto choiceNames<MidiMode> = std::array { "On", "Bypass" };

enum class EnvTriggerMode { audioPeak, noteTrigger };
template <> inline constexpr auto choiceNames<EnvTriggerMode> = std::array { "Audio Peak", "Note Trigger" };

enum class LfoTrigger { free, retrig, oneShot };
template <> inline constexpr auto choiceNames<LfoTrigger> = std::array { "Free", "Retrig", "One-Shot" };

enum class LfoShape { sine, triangle, square, random, draw };
template <> inline constexpr auto choiceNames<LfoShape> = std::array { "Sine", "Triangle", "Square", "Random", "Draw" };

// The families aren't contiguous: macro1 to macro4 are 1 to 4, but macro5 is 9 and macro6 is 10,
// and env2 is 8 while env1 is 5. Adding a member number to macro1 would reach env1 for the fifth
// macro.
enum class ModSource { none, macro1, macro2, macro3, macro4, env1, lfo1, lfo2, env2, macro5, macro6, padX, padY };
template <> inline constexpr auto choiceNames<ModSource> = std::array {
    "None", "Macro 1", "Macro 2", "Macro 3", "Macro 4", "ENV1", "LFO1", "LFO2", "ENV2", "Macro 5", "Macro 6", "Pad X",
    "Pad Y"
};

// Straight lengths come first, then triplets from 6 and dotted ones from 9. The last two groups
// start at the quarter, so eighth is 3, eighthTriplet 7 and dottedEighth 10. readTimeMs hands this
// index to tempoDivisionMs, which must agree with the order.
enum class TempoDivision {
    whole, half, quarter, eighth, sixteenth, thirtySecond, quarterTriplet, eighthTriplet, sixteenthTriplet,
    dottedQuarter, dottedEighth, dottedSixteenth
};
template <> inline constexpr auto choiceNames<TempoDivision> = std::array {
    "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/4T", "1/8T", "1/16T", "1/4.", "1/8.", "1/16."
};

// These lists count something, so their index is used as a number.
inline constexpr std::array FilterSlopeChoices { "6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct" };
// Item i is 6 * (i + 1) dB per octave: index 0 is 6, index 7 is 48 and index 15 is 96. Leaving one
// out would shift each steeper slope.
inline constexpr std::array EqSlopeChoices {
    "6 dB/oct", "12 dB/oct", "18 dB/oct", "24 dB/oct", "30 dB/oct", "36 dB/oct", "42 dB/oct", "48 dB/oct",
    "54 dB/oct", "60 dB/oct", "66 dB/oct", "72 dB/oct", "78 dB/oct", "84 dB/oct", "90 dB/oct", "96 dB/oct"
};
// Item i reads 12 * (i + 1), so index 3 is 48.
inline constexpr std::array FilterRangeChoices { "12", "24", "36", "48", "60", "72", "84", "96" };
// The index counts semitones up from C0, twelve to an octave: A1 is 12 + 9 = 21, and the last
// item, B2, is 35.
inline constexpr std::array FundamentalNote {
    "C0", "C#0", "D0", "D#0", "E0", "F0", "F#0", "G0", "G#0", "A0", "A#0", "B0", "C1", "C#1", "D1", "D#1", "E1", "F1",
    "F#1", "G1", "G#1", "A1", "A#1", "B1", "C2", "C#2", "D2", "D#2", "E2", "F2", "F#2", "G2", "G#2", "A2", "A#2", "B2"
};
// Index 0 is no module, 1 to 64 are M1 to M64, and Master is 65. Another module put before Master
// would take over the index of saved routes to it.
inline constexpr std::array ModDestModuleChoices {
    "None", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M11", "M12", "M13", "M14", "M15", "M16",
    "M17", "M18", "M19", "M20", "M21", "M22", "M23", "M24", "M25", "M26", "M27", "M28", "M29", "M30", "M31", "M32",
    "M33", "M34", "M35", "M36", "M37", "M38", "M39", "M40", "M41", "M42", "M43", "M44", "M45", "M46", "M47", "M48",
    "M49", "M50", "M51", "M52", "M53", "M54", "M55", "M56", "M57", "M58", "M59", "M60", "M61", "M62", "M63", "M64",
    "Master"
};
// clang-format on
} // namespace Thudmesh
