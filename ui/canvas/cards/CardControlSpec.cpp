/*
 * Lists the controls of a module type from left to right. The module table THUDMESH_MODULES is
 * expanded into one small function per row; buildCardControlSpec finds the type's row and calls
 * its function with the variant and the sync state. The helpers for filter, distortion and EQ
 * serve rows whose controls depend on the variant.
 */
#include "ui/canvas/cards/CardControlSpec.h"

namespace Thudmesh
{

namespace
{
using Controls = std::vector<CardControlSpec>;
using enum Param;

constexpr CardControlSpec mix { wet, "Mix" };
constexpr CardControlSpec threshold { dynThreshold, "Thresh" }, ratio { dynRatio, "Ratio" },
    attack { dynAttack, "Attack" }, release { dynRelease, "Release" }, ceiling { dynCeiling, "Ceiling" };

// clang-format off
Controls filterControls (FilterType type)
{
    // The five parameters are the same for every filter type and only three labels differ, so
    // another type renames a knob without changing which parameter it sets.
    const auto labelled = [] (const char* cutoff, const char* resonance, const char* drive = "Drive") -> Controls
    {
        return { { filterType, "Type" }, { filterCutoff, cutoff }, { filterReso, resonance },
                 { filterDrive, drive }, mix };
    };

    using enum FilterType;

    // The enum is opened inside the function because FilterType and DistCurveType share names such
    // as resonator, which would clash side by side.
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

Controls eqControls (EqMode mode)
{
    constexpr CardControlSpec offset { eqFreqOffset, "Offset" }, gain { eqGainOut, "Gain" };

    // eqParam takes the first band's gain and a band number counted from 0, so 2 gives the third
    // band.
    if (mode == EqMode::easy)
        return { { eqParam (eqGain1, 0), "Low" }, { eqParam (eqGain1, 1), "Mid" }, { eqParam (eqGain1, 2), "High" },
                 offset, gain, mix };

    return { { eqOffset, "Drive" }, offset, gain, mix };
}

// clang-format on

using MakeControls = Controls (*) (int variant, bool synced);

// Makes one table entry: a lambda without captures, which the plus sign turns into a plain
// function pointer. It converts the variant number to the row's Kind and offers timing, which
// gives the division labelled "Div" when synced and the passed control otherwise. A row may use
// neither. The controls argument has to stand in parentheses, so that its commas do not split it.
#define THUDMESH_CONTROLS(Kind, id, name, sound, ports, face, palette, card, controls)                                 \
    +[] (int number, bool synced) -> Controls                                                                          \
    {                                                                                                                  \
        [[maybe_unused]] const auto variant = Kind (number);                                                           \
        [[maybe_unused]] const auto timing = [synced] (Param division, CardControlSpec unsynced) {                     \
            return synced ? CardControlSpec { division, "Div" } : unsynced;                                            \
        };                                                                                                             \
        return THUDMESH_UNWRAP controls;                                                                               \
    },

// The entries follow the order of THUDMESH_MODULES, and descriptorRowOf must count its rows in the
// same order.
const MakeControls makers[] { THUDMESH_MODULES (THUDMESH_CONTROLS) };
#undef THUDMESH_CONTROLS
} // namespace

std::vector<CardControlSpec> buildCardControlSpec (ModuleType type, bool tempoSynced)
{
    const auto row = descriptorRowOf (type);
    // A type without a row has a negative index and gets no controls.
    return row < 0 ? Controls {} : makers[row](type.variant, tempoSynced);
}

} // namespace Thudmesh
