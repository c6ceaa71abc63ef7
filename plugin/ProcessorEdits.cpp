/*
 * Carries out edits that touch several parameters or layout keys at once: new modulation routes,
 * EQ bands added or removed, and modules that trade slots. Each method checks its input first and
 * returns without opening an undo step if there is nothing it can do. It then calls
 * beginTransaction, so that its writes form a step apart from earlier changes. Layout keys go
 * through the undoable setters, whose change callback brings curves and samples up to date.
 */
#include "model/ModDestinations.h"
#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
constexpr float newRouteAmount = 50; // percent

/** The parameter of a band that stands at `field` in the band's run of parameters. */
ParamRef bandField (int slot, int band, int field)
{
    // Relies on the parameters of the first band standing in one unbroken run from eqType1;
    // eqParam then moves from there to the wanted band.
    return { slot, eqParam (Param ((int) Param::eqType1 + field), band) };
}

/** The keys that belong to a module, as opposed to the place where its card stands. */
std::vector<const IndexedKey*> moduleKeys()
{
    std::vector keys { &LayoutKeys::locked, &LayoutKeys::moduleName, &LayoutKeys::sampleName, &LayoutKeys::samplePath };

    for (const auto kind : slotCurveKinds)
        keys.insert (keys.end(), { &infoOf (kind).valueKey, &infoOf (kind).nodeKey });

    return keys;
}
} // namespace

void ThudmeshAudioProcessor::addModulation (int source, int slot, int destinationRow)
{
    std::optional<int> freeRow;

    // The search goes on after a free row is found, because the same route may stand further down:
    // with row 0 free and the route in row 3, nothing is added.
    for (int row = 0; row < numModRows; ++row)
    {
        const auto field = [&] (Global first) { return params.getInt (modRowParam (first, row)); };

        if (field (Global::mod0Src) == source && field (Global::mod0DestModule) == destModuleOfSlot (slot)
            && field (Global::mod0DestParam) == destinationRow)
            return;

        if (! freeRow && field (Global::mod0Src) == (int) ModSource::none)
            freeRow = row;
    }

    if (! freeRow)
        return;

    beginTransaction ("Add modulation");
    params.set (modRowParam (Global::mod0Src, *freeRow), (float) source);
    params.set (modRowParam (Global::mod0DestModule, *freeRow), (float) destModuleOfSlot (slot));
    params.set (modRowParam (Global::mod0DestParam, *freeRow), (float) destinationRow);
    params.set (modRowParam (Global::mod0Amount, *freeRow), newRouteAmount);
}

int ThudmeshAudioProcessor::addEqBand (int slot, float frequencyHz, float gainDb)
{
    const int band = params.getInt ({ slot, Param::eqBandCount });

    if (band >= numEqBands)
        return -1;

    beginTransaction ("Add EQ band");

    // removeEqBand leaves old values in the place behind the last band, so every field goes back
    // to its default before the frequency and gain are set.
    for (int field = 0; field < paramsPerEqBand; ++field)
        params.reset (bandField (slot, band, field));

    params.set ({ slot, eqParam (Param::eqFreq1, band) }, frequencyHz);
    params.set ({ slot, eqParam (Param::eqGain1, band) }, gainDb);
    // Bands count from zero, so the new band's index is the old count: with two bands the new one
    // is band 2 and the count becomes 3.
    params.set ({ slot, Param::eqBandCount }, (float) band + 1);
    return band;
}

void ThudmeshAudioProcessor::removeEqBand (int slot, int band)
{
    const int count = params.getInt ({ slot, Param::eqBandCount });

    if (! juce::isPositiveAndBelow (band, count))
        return;

    beginTransaction ("Remove EQ band");

    // Later bands move down by one, lowest first, so that each is read before it is overwritten.
    // Removing band 1 of 4 copies 2 to 1 and 3 to 2, then sets the count to 3.
    for (int later = band + 1; later < count; ++later)
        for (int field = 0; field < paramsPerEqBand; ++field)
            params.set (bandField (slot, later - 1, field), params.get (bandField (slot, later, field)));

    params.set ({ slot, Param::eqBandCount }, (float) count - 1);
}

void ThudmeshAudioProcessor::swapModules (int slotA, int slotB)
{
    if (slotA == slotB || ! isSlot (slotA) || ! isSlot (slotB))
        return;

    beginTransaction ("Swap modules");

    for (int index = 0; index < numSlotParams; ++index)
    {
        // Normalised values change hands as they are, so that a skewed range loses nothing to a round trip.
        auto& a = params.object ({ slotA, Param (index) });
        auto& b = params.object ({ slotB, Param (index) });
        const auto valueA = a.getValue(), valueB = b.getValue();

        if (! juce::approximatelyEqual (valueA, valueB))
        {
            const LiveParameters::Edit edit;
            a.setValueNotifyingHost (valueB);
            b.setValueNotifyingHost (valueA);
        }
    }

    // The store remembers files by weak pointers only. The first path written drops slot A's old
    // buffer from the store; this copy keeps it alive, so that slot B can take it over without
    // decoding the file again.
    const auto keptInMemory = sampleStore.getSamples();

    // A void value means that the key was absent. It is removed rather than written, so that the
    // absence changes slots too.
    const auto write = [this] (const juce::Identifier& key, const juce::var& value)
    { value.isVoid() ? removeLayoutProperty (key) : setLayoutProperty (key, value); };

    for (const auto* keys : moduleKeys())
    {
        // Both values are read before either key is written, since the first write replaces slot
        // A's value.
        const auto valueA = layoutTree[(*keys)[slotA]], valueB = layoutTree[(*keys)[slotB]];
        write ((*keys)[slotA], valueB);
        write ((*keys)[slotB], valueA);
    }

    engine.resetRequested = true;
}
} // namespace Thudmesh
