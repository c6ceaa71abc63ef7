/*
 * Translates between a matrix row's raw parameters and what the user sees: a destination, a start
 * and an end in plain values. sweep() goes from the parameters to plain values, and setSweep()
 * goes back from a wanted start and end to a knob value and an Amount. Both rely on reach() for
 * the offsets that the source can cause. DestinationFilter decides which destinations a module
 * offers, and fitDestination() uses it to replace a choice that is not on offer. Nothing is cached
 * here, so each call reads the current parameters.
 */
#include "ui/shell/panels/modulation/ModulationRoute.h"

#include "engine/dsp/EqShapes.h"
#include "model/ModDestinations.h"
#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
/** Less room than this between a value and the end of its range is none. */
constexpr auto leastTravel = 0.001f;

// Band parameters are taken to lie in one run, band after band. Bands count from 0, so with 4 in
// use the hidden part starts at index 4, the fifth band, and ends after the last.
bool needsMoreEqBands (Param param, int bands)
{
    return param >= eqParam (Param::eqType1, bands) && param < eqParam (Param::eqType1, numEqBands);
}

juce::String shortNumberText (float value)
{
    // The size picks the format and the sign stays: -1500 gives -1.5k, 250.4 gives 250, 12.34
    // gives 12.3 and 3.14159 gives 3.14.
    const auto magnitude = std::abs (value);

    if (magnitude >= 1000.0f)
        return formatFixed (value / 1000.0f, 1) + "k";

    if (magnitude >= 100.0f)
        return juce::String (juce::roundToInt (value));

    return formatFixed (value, magnitude < 10.0f ? 2 : 1);
}

const char* unitOf (const ModDestination& destination)
{
    // Their names mislead: these are in semitones and percent.
    if (destination.param == Param::eqFreqOffset || destination.param == Param::utilAdvReverbDecay)
        return "";

    constexpr std::pair<const char*, const char*> unitsByWord[] {
        { "Cutoff", " Hz" }, { "Freq", " Hz" }, { "Gain", " dB" },   { "Threshold", " dB" }, { "Ceiling", " dB" },
        { "Makeup", " dB" }, { "Time", " ms" }, { "Attack", " ms" }, { "Release", " ms" },   { "Decay", " ms" },
    };

    const juce::String name (destination.name);

    // The first word found in the name wins, so the table's order matters for a name that holds
    // two of them.
    for (const auto& [word, unit] : unitsByWord)
        if (name.containsIgnoreCase (word))
            return unit;

    return "";
}
} // namespace

DestinationFilter DestinationFilter::ofSlot (const LiveParameters& params, int slot)
{
    const auto type = params.moduleTypeOf (slot);

    // Only a utility's type narrows the list, so the others' types are left out: a new filter type rebuilds nothing.
    if (type.is (ModuleKind::utility))
        return { type };

    const ModuleType kindOnly { type.kind };

    if (! type.is (ModuleKind::eq))
        return { kindOnly };

    // The band count is part of the filter, so changing it makes the filter compare as different.
    return { kindOnly, type.is (EqMode::easy) ? numEasyEqBands : params.getInt ({ slot, Param::eqBandCount }) };
}

std::vector<int> DestinationFilter::destinations() const
{
    std::vector<int> rows;

    // Without a module the loop never starts and the list is empty. Rows come out in table order,
    // which fitDestination() relies on for the first one.
    for (int row = 0; module && row < numModDestinations; ++row)
        if (modDestinations[row].fits (*module) && ! needsMoreEqBands (modDestinations[row].param, eqBands))
            rows.push_back (row);

    return rows;
}

juce::String modulationRangeText (const ModulationSweep& sweep)
{
    constexpr juce::juce_wchar rightArrow = 0x2192;

    const auto arrow = " " + juce::String::charToString (rightArrow) + " ";
    const juce::String unit (unitOf (modDestinations[sweep.destination]));
    // The unit doubles as the test for a frequency, so this string must match the table in
    // unitOf(), space included.
    const auto number = [&unit] (float value)
    { return unit == " Hz" ? formatFrequency (value, true) : shortNumberText (value); };

    return number (sweep.lowest) + arrow + number (sweep.end) + unit;
}

int ModulationRoute::destination() const noexcept
{
    // The clamp keeps the result a valid index, since callers look it up in modDestinations
    // unchecked.
    return std::clamp (params.getInt (param (Global::mod0DestParam)), 0, numModDestinations - 1);
}

std::optional<int> ModulationRoute::slot() const noexcept
{
    const auto node = slotOfDestModule (params.getInt (param (Global::mod0DestModule)));
    return isSlot (node) ? std::optional (node) : std::nullopt;
}

std::optional<ParamRef> ModulationRoute::destinationParameterForRow() const noexcept
{
    if (const auto module = slot())
        return ParamRef (*module, modDestinations[destination()].param);

    return {};
}

DestinationFilter ModulationRoute::destinationFilter() const
{
    const auto module = slot();
    return module ? DestinationFilter::ofSlot (params, *module) : DestinationFilter();
}

std::pair<float, float> ModulationRoute::reach (float amount) const
{
    // The Amount is an argument, not read here, so that setSweep() can ask what a full one would
    // reach.
    const auto source = ModSource (params.getInt (param (Global::mod0Src)));
    return readRouteScaling (row, source, amount, [this] (Global global) { return params.get (global); })
        .reach (source);
}

std::optional<ModulationSweep> ModulationRoute::sweep() const
{
    const auto target = destinationParameterForRow();

    if (! target)
        return {};

    const auto& parameter = params.object (*target);
    const auto position = parameter.getValue();
    const auto [lowest, highest] = reach (params.get (param (Global::mod0Amount)));
    // Offsets apply to the 0..1 position and are converted afterwards. On a skewed range, equal
    // offsets up and down therefore give unequal distances in plain values.
    const auto at = [&] (float offset) { return parameter.convertFrom0to1 (modulatedPosition (position, offset)); };

    return ModulationSweep { destination(), params.get (*target), at (lowest), at (highest) };
}

void ModulationRoute::setSweep (float start, float end) const
{
    const auto target = destinationParameterForRow();

    if (! target)
        return;

    const auto& parameter = params.object (*target);
    const auto from = parameter.convertTo0to1 (start), to = parameter.convertTo0to1 (end);
    // The room is what is left in the direction of travel, and the offset is a share of it. From
    // 0.25 to 0.625 the room is 0.75 and the offset 0.5; with a full reach of 0.8 the Amount
    // becomes 62.5. Going down from 0.5 to 0.25 gives an offset of -0.5.
    const auto room = to >= from ? 1.0f - from : from;

    // The offset at the source's highest value that a full Amount gives.
    const auto fullReach = reach (100.0f).second;
    const auto offset = room > leastTravel ? (to - from) / room : 0.0f;

    params.set (*target, start);
    // A source that reaches next to nothing would make this a division by about 0, so the Amount
    // is 0 then.
    params.set (param (Global::mod0Amount), fullReach > leastTravel ? 100.0f * offset / fullReach : 0.0f);
}

void ModulationRoute::fitDestination() const
{
    const auto offered = destinationFilter().destinations();

    // An empty list, as for None and Master, leaves the stored destination alone. It also has no
    // front() to read.
    if (! offered.empty() && std::ranges::find (offered, destination()) == offered.end())
        params.set (param (Global::mod0DestParam), (float) offered.front());
}

int visibleMatrixRowCount (const LiveParameters& params)
{
    auto used = numModRows;

    // Counting down from the end keeps gaps in view: if only rows 0 and 4 are used, rows 0 to 5
    // show. With none used one row remains, and a full matrix gets no extra.
    while (used > 0 && ! ModulationRoute (params, used - 1).isUsed())
        --used;

    return std::min (used + 1, numModRows);
}

} // namespace Thudmesh
