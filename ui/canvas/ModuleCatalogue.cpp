#include "ui/canvas/ModuleCatalogue.h"

namespace Thudmesh
{
namespace
{
constexpr ModuleCatalogueEntry catalogue[] {
    { "GROUPS", "Group", typeOf (UtilityType::groupIn) },

    { "FILTERS", "AutoFilter", typeOf (UtilityType::autoFilter) },
    { "FILTERS", "Dual Filter", typeOf (UtilityType::dualFilter) },
    { "FILTERS", "Filter", typeOf (FilterType::lowpass) },
    { "FILTERS", "PhatFilter", typeOf (UtilityType::phatFilter) },

    { "EQ", "Advanced EQ", typeOf (EqMode::full) },
    { "EQ", "Easy EQ", typeOf (EqMode::easy) },

    { "DISTORTION", "Bitcrusher", typeOf (UtilityType::bitcrusher) },
    { "DISTORTION", "Clip Distortion", typeOf (UtilityType::clipDistortion) },
    { "DISTORTION", "Distortion", typeOf (DistCurveType::softClip) },
    { "DISTORTION", "Waveshaper", typeOf (UtilityType::waveshaper) },

    { "DYNAMICS", "Advanced Compressor", typeOf (DynamicsType::advancedCompressor) },
    { "DYNAMICS", "Clipper", typeOf (DynamicsType::clipper) },
    { "DYNAMICS", "Easy Compressor", typeOf (DynamicsType::easyCompressor) },
    { "DYNAMICS", "Gate", typeOf (DynamicsType::gate) },
    { "DYNAMICS", "Limiter", typeOf (DynamicsType::limiter) },
    { "DYNAMICS", "Transient Shaper", typeOf (DynamicsType::transientShaper) },

    { "SPATIAL", "Advanced Reverb", typeOf (UtilityType::advancedReverb) },
    { "SPATIAL", "Delay", typeOf (UtilityType::delay) },
    { "SPATIAL", "Reverb", typeOf (UtilityType::reverb) },

    { "MODULATION FX", "Chorus", typeOf (UtilityType::chorus) },
    { "MODULATION FX", "Detuner", typeOf (UtilityType::detuner) },
    { "MODULATION FX", "Flanger", typeOf (UtilityType::flanger) },
    { "MODULATION FX", "Phaser", typeOf (UtilityType::phaser) },

    { "UTILITIES", "Band Split", typeOf (UtilityType::bandSplit) },
    { "UTILITIES", "DC Filter", typeOf (UtilityType::dcFilter) },
    { "UTILITIES", "FM", typeOf (UtilityType::fm) },
    { "UTILITIES", "Gain", typeOf (UtilityType::gain) },
    { "UTILITIES", "Mono Bass", typeOf (UtilityType::monoBass) },
    { "UTILITIES", "Pan", typeOf (UtilityType::pan) },
    { "UTILITIES", "Pitch Envelope", typeOf (UtilityType::pitchEnvelope) },
    { "UTILITIES", "Ring Mod", typeOf (UtilityType::ringMod) },
    { "UTILITIES", "Sample", typeOf (UtilityType::sample) },
    { "UTILITIES", "Sample Delay", typeOf (UtilityType::sampleDelay) },
    { "UTILITIES", "Scope", typeOf (UtilityType::scope) },
    { "UTILITIES", "Stereo Width", typeOf (UtilityType::stereoWidth) },
    { "UTILITIES", "Sub Generator", typeOf (UtilityType::subGenerator) },
    { "UTILITIES", "Pitch Shift", typeOf (UtilityType::pitchShift) },
    { "UTILITIES", "Fundamental Booster", typeOf (UtilityType::fundamentalBooster) },
    { "UTILITIES", "Volume Shaper", typeOf (UtilityType::volumeShaper) },
};

constexpr std::pair<const char*, const char*> shortNames[] {
    { "Fundamental Booster", "Fundamental" }, { "Advanced Compressor", "Adv Comp" }, { "Easy Compressor", "Easy Comp" },
    { "Advanced Reverb", "Adv Reverb" },      { "Transient Shaper", "Transient" },   { "Clip Distortion", "Clip Dist" },
    { "Volume Shaper", "Vol Shaper" },        { "Pitch Envelope", "Pitch Env" },     { "Sub Generator", "Sub Gen" },
};
} // namespace

std::span<const ModuleCatalogueEntry> getModuleCatalogue() noexcept
{
    return catalogue;
}

const ModuleCatalogueEntry* findCatalogueEntry (ModuleType type) noexcept
{
    for (const auto& entry : catalogue)
        if (entry.type == type)
            return &entry;

    return nullptr;
}

juce::String shortModuleName (const juce::String& name)
{
    for (const auto& [full, shortened] : shortNames)
        if (name == full)
            return shortened;

    return name;
}

ModuleList parseModuleList (const juce::String& text)
{
    ModuleList list;

    for (const auto& token : juce::StringArray::fromTokens (text, ",", {}))
        if (const auto parts = juce::StringArray::fromTokens (token, ":", {}); parts.size() == 2)
            list.push_back ({ ModuleKind (parts[0].getIntValue()), parts[1].getIntValue() });

    return list;
}

juce::String formatModuleList (const ModuleList& list)
{
    juce::StringArray tokens;

    for (const auto type : list)
        tokens.add (juce::String ((int) type.kind) + ":" + juce::String (type.variant));

    return tokens.joinIntoString (",");
}
} // namespace Thudmesh
