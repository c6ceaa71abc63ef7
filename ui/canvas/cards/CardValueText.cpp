/*
 * Turns plain parameter values into the short texts shown on cards. Choices are settled first by
 * looking up the item's name, so the switch that follows sees only the other parameters, and those
 * without a rule of their own share formatParamValueText.
 */
#include "ui/canvas/cards/CardValueText.h"

#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
juce::String wholeNumber (float value)
{
    return juce::String (juce::roundToInt (value));
}

juce::String choiceText (float value, std::span<const char* const> items)
{
    const int index = juce::roundToInt (value);
    // The value is rounded to the nearest index, so 1.8 picks item 2. An index outside the list
    // gives an empty text.
    return juce::isPositiveAndBelow (index, items.size()) ? items[(size_t) index] : "";
}
} // namespace

juce::String formatCardControlValue (float value, Param param, bool phaserIsFrozen)
{
    constexpr float slowestPhaserHz = 0.0001f;

    if (const auto& spec = specOf (param); spec.type == ParamSpec::Type::choice)
        return choiceText (value, spec.items);

    switch (param)
    {
        // The plus is added only above zero, so a zero offset has no sign.
        case Param::eqFreqOffset: return (value > 0.0f ? "+" : "") + formatParamValueText (value, 2) + " st";

        case Param::utilCrushBits: return formatCrushBits (value);

        case Param::utilPhaserRate:
            // The frozen flag matters to this parameter alone. A rate at or below 0.0001 Hz reads
            // as standing still too.
            return phaserIsFrozen || value <= slowestPhaserHz ? "Static" : formatParamValueText (value);

        case Param::filterCutoff:
        case Param::distFreq:
        case Param::dualFilterACutoff:
        case Param::dualFilterBCutoff:
        case Param::utilAutoFilterCutoff:
        case Param::utilCrushFreq:
        case Param::utilDcFilterCutoff:
        case Param::utilDonkeyCutoff:
        case Param::utilMbLowMidFreq:
        case Param::utilMbMidHighFreq:
        case Param::utilMonoBassFreq: return formatFrequency (value, true);

        default: return formatParamValueText (value);
    }
}

juce::String formatMasterValue (float value, Global param)
{
    switch (param)
    {
        case Global::mix: return wholeNumber (value) + "%";
        case Global::masterCeiling: return formatParamValueText (value) + " dB";
        default: return formatParamValueText (value); // the gain is a linear factor
    }
}

} // namespace Thudmesh
