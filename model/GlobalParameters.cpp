/*
 * Describes the global parameters as rows and derives each one's ID, display name and spec from
 * them. The row groups are collected at compile time in globalTable, whose entries are indexed by
 * the Global enumerator; numbered families such as ENV and LFO are written once and added with
 * their member count. idOf, displayNameOf and specOf look up an entry there, and the first two
 * join its family, number and text.
 */
#include "model/ModDestinations.h"
#include "model/ParameterRows.h"

namespace Thudmesh
{
namespace ParameterRows
{
namespace
{
// Copied in the order of modDestinations, so the index chosen for a Dest param is also the index
// of its ModDestination.
constexpr auto modDestinationNames = []
{
    std::array<const char*, numModDestinations> names {};
    std::ranges::transform (modDestinations, names.begin(), &ModDestination::name);
    return names;
}();

// clang-format off
constexpr Row<Global> macroRows[] {
    { Global::macro1, "", number ("", { 0, 100 }, 0) },
};

constexpr Row<Global> masterRows[] {
    { Global::outputGain, "outputGain", number ("Master output gain", { 0, 2 }, 0.8f) },
    { Global::masterMode, "masterMode", choice ("Master: Safety stage", MasterMode::limiter) },
    { Global::masterCeiling, "masterCeiling", number ("Master: Limiter ceiling (dB)", { -12, 0 }, -0.3f) },
    { Global::masterMono, "masterMono", toggle ("Master: Mono check", false) },
    { Global::mix, "mix", number ("Mix (dry/wet, %)", { 0, 100 }, 100) },
    { Global::midiMode, "midiMode", choice ("Note trigger", MidiMode::on) },
};

constexpr Row<Global> padRows[] {
    { Global::padX, "padX", number ("X-Y Pad X", { -100, 100 }, 0) },
    { Global::padY, "padY", number ("X-Y Pad Y", { -100, 100 }, 0) },
};

constexpr Row<Global> envRows[] {
    { Global::env1TriggerMode, "TriggerMode", choice ("Trigger mode", EnvTriggerMode::audioPeak) },
    { Global::env1Threshold, "Threshold", number ("Threshold (dB)", { -60, 0 }, -18) },
    { Global::env1Attack, "Attack", number ("Attack (ms)", { 0.1f, 2000, 0, 0.4f }, 5) },
    { Global::env1Hold, "Hold", number ("Hold (ms)", { 0, 2000, 0, 0.4f }, 0) },
    { Global::env1Decay, "Decay", number ("Decay (ms)", { 10, 4000, 0, 0.4f }, 150) },
    { Global::env1Sustain, "Sustain", number ("Sustain (%)", percent, 60) },
    { Global::env1Release, "Release", number ("Release (ms)", { 10, 4000, 0, 0.4f }, 150) },
};

constexpr Row<Global> lfoRows[] {
    { Global::lfo1Rate, "Rate", number ("Rate (Hz)", { 0.02f, 20, 0, 0.3f }, 2) },
    { Global::lfo1Amount, "Amount", number ("Amount (%)", percent, 50) },
    { Global::lfo1Phase, "Phase", number ("Phase (deg)", { 0, 360 }, 0) },
    { Global::lfo1Sync, "Sync", toggle ("Tempo sync", false) },
    { Global::lfo1Division, "Division", choice ("Division", TempoDivision::quarter) },
    { Global::lfo1Retrigger, "Retrigger", toggle ("Retrigger on note-on (legacy -- see Trigger)", false) },
    { Global::lfo1Trigger, "Trigger", choice ("Note trigger", LfoTrigger::free) },
    { Global::lfo1Shape, "Shape", choice ("Shape", LfoShape::sine) },
};

constexpr Row<Global> matrixRows[] {
    { Global::mod0Src, "Src", choice ("Source", ModSource::none) },
    { Global::mod0DestModule, "DestModule", choice ("Dest module", ModDestModuleChoices, 0) },
    { Global::mod0DestParam, "DestParam", choice ("Dest param", modDestinationNames, 0) },
    { Global::mod0Amount, "Amount", number ("Amount (%)", bipolarPercent, 0) },
    { Global::mod0Bipolar, "Bipolar", toggle ("Bipolar", true) },
    { Global::mod0Mix, "Mix", number ("Mix (%)", percent, 100) },
};
// clang-format on

constexpr auto globalTable = []
{
    Table<numGlobalParams> table;
    table.add ("", masterRows);
    table.add ("Macro ", macroRows, numMacros);
    table.add ("", padRows);
    table.add ("ENV", envRows, numEnvelopes);
    table.add ("LFO", lfoRows, numLfos);
    table.add ("Mod ", matrixRows, numModRows);
    return table;
}();

// The lookups below index the table without a check, so a gap in it has to stop the build here.
static_assert (globalTable.isComplete());
} // namespace

// Joins the trimmed lower-case family, the number and the row's name: "ENV", member 0 and "Attack"
// give env1Attack, while the first matrix row's source is mod0Src. The test for the matrix relies
// on its parameters coming last in Global.
juce::String idOf (Global global)
{
    const auto& entry = globalTable.entries[(size_t) global];
    const juce::String family (entry.family);

    // Master and pad rows have no family, so their name is the whole ID.
    if (family.isEmpty())
        return entry.name;

    // Only the matrix counts from 0 in its IDs.
    const int number = global >= Global::mod0Src ? entry.member : entry.member + 1;
    return family.trim().toLowerCase() + juce::String (number) + entry.name;
}

// Numbers every family from 1, the matrix too, so the parameter with the ID mod0Src is shown as
// "Mod 1: Source".
juce::String displayNameOf (Global global)
{
    const auto& entry = globalTable.entries[(size_t) global];
    const juce::String family (entry.family), text (entry.spec.text);

    if (family.isEmpty())
        return text;

    // The family is not trimmed here, as its trailing space belongs in the name: "Macro " gives
    // "Macro 1", without a colon since macros have no text, and "ENV" gives "ENV1: Attack (ms)".
    const auto member = family + juce::String (entry.member + 1);
    return text.isEmpty() ? member : member + ": " + text;
}
} // namespace ParameterRows

// The reference points into a constexpr table with static storage, so it stays valid for the whole
// run.
const ParamSpec& specOf (Global global) noexcept
{
    return ParameterRows::globalTable.entries[(size_t) global].spec;
}
} // namespace Thudmesh
