/*
 * Turns the children of a saved state into parameter values and cables, and cables back into a
 * tree. readParameters fills in the values that the tree names, then migrateParameters rewrites in
 * place what older layouts stored differently. readConnections makes one cable of each child and
 * asks the loaded parameters for a port only where none is stored.
 */
#include "plugin/StoredPatch.h"

#include "model/StateIds.h"
#include "model/StoredNumbers.h"

namespace Thudmesh
{
namespace
{
/** A number too large for a float takes the fallback, as infinity would. */
float finiteOr (float fallback, const juce::var& stored)
{
    const auto value = numberIn (stored);
    // The test comes before the cast, and NaN, which compares false, takes the fallback as well.
    return std::abs (value) <= std::numeric_limits<float>::max() ? (float) value : fallback;
}

float& valueOf (ParameterValues& values, ParamRef ref)
{
    return values[(size_t) ref.index()];
}

/** The type was once stored as a position among eight items. */
void migrateAutoFilterType (float& value)
{
    const auto position = std::clamp (value, 0.0f, 1.0f);

    // Thirds are the present layout and stay, so running this twice does no harm. An old 2/7 gives
    // 0.857, which is 0.143 away from a whole step, and goes on.
    if (std::abs (position * 3 - std::round (position * 3)) <= 0.02f)
        return;

    // Items 0 to 3 keep their place and 4 to 6 become 2, so 5/7 turns into 2/3. Old item 7 was
    // stored as 1 and has already returned above.
    const int item = juce::roundToInt (position * 7);
    value = (float) (item > 3 ? 2 : item) / 3;
}

/** Retrigger was a switch before it became an item of Trigger. A state that holds a Trigger was written since, and
    comes back as it was saved.
*/
void migrateLfoRetrigger (int lfo, const juce::ValueTree& stored, ParameterValues& values)
{
    const ParamRef trigger = lfoParam (Global::lfo1Trigger, lfo);

    if (stored.getChildWithProperty (StateIds::id, trigger.id()).hasProperty (StateIds::value))
        return;

    if (valueOf (values, lfoParam (Global::lfo1Retrigger, lfo)) > 0.5f)
        valueOf (values, trigger) = (float) LfoTrigger::retrig;
}

/** Bipolar belonged to the LFO before each matrix row had its own. */
void migrateLfoBipolar (int lfo, const juce::ValueTree& stored, ParameterValues& values)
{
    const auto legacy = stored.getChildWithProperty (StateIds::id, "lfo" + juce::String (lfo + 1) + "Bipolar");

    // A missing or infinite value counts as 1, bipolar, and leaves the rows alone.
    if (finiteOr (1.0f, legacy.getProperty (StateIds::value, 1.0f)) >= 0.5f)
        return;

    for (int row = 0; row < numModRows; ++row)
        if (juce::roundToInt (valueOf (values, modRowParam (Global::mod0Src, row))) == (int) ModSource::lfo1 + lfo)
            valueOf (values, modRowParam (Global::mod0Bipolar, row)) = 0;
}

int legacyPort (int src, const LiveParameters& params)
{
    if (! isSlot (src) || ! params.moduleTypeOf (src).is (UtilityType::bandSplit))
        return 0;

    // Choices count from 0 and the ports of a band split from 1, so choice 2 gives port 3.
    return 1 + (int) params.getChoice<BandSplitBand> ({ src, Param::utilMbBand });
}
} // namespace

bool readParameters (const juce::ValueTree& stored, ParameterValues& values)
{
    bool anyKnown = false;

    for (const auto& node : stored)
    {
        const auto* value = node.getPropertyPointer (StateIds::value);

        if (value == nullptr || ! node.hasType (StateIds::param))
            continue;

        // Values that no child names keep what the caller put there, and of two children with one
        // id the later wins.
        if (const auto ref = ParamRef::fromId (node[StateIds::id]))
        {
            valueOf (values, *ref) = finiteOr (ref->defaultValue(), *value);
            anyKnown = true;
        }
    }

    return anyKnown;
}

void migrateParameters (const juce::ValueTree& stored, ParameterValues& values)
{
    for (int slot = 0; slot < numSlots; ++slot)
        migrateAutoFilterType (valueOf (values, { slot, Param::utilAutoFilterType }));

    for (int lfo = 0; lfo < numLfos; ++lfo)
    {
        migrateLfoRetrigger (lfo, stored, values);
        migrateLfoBipolar (lfo, stored, values);
    }
}

std::vector<Connection> readConnections (const juce::ValueTree& stored, const LiveParameters& params)
{
    std::vector<Connection> cables;

    for (const auto& node : stored)
    {
        const int src = wholeNumberIn (node.getProperty (StateIds::src, inputNode), inputNode);
        const int port = wholeNumberIn (node.getProperty (StateIds::port, -1), -1);

        // A cable without an amount gets the maximum, but one whose amount is not finite gets 0.
        cables.push_back ({ .src = src,
                            .dest = wholeNumberIn (node.getProperty (StateIds::dest, 0), 0),
                            .amount = finiteOr (0.0f, node.getProperty (StateIds::amount, maxCableAmount)),
                            .port = port >= 0 ? port : legacyPort (src, params) });
    }

    return cables;
}

juce::ValueTree writeConnections (const std::vector<Connection>& cables)
{
    juce::ValueTree stored (StateIds::connections);

    for (const auto& cable : cables)
        stored.appendChild ({ StateIds::cable,
                              { { StateIds::src, cable.src },
                                { StateIds::dest, cable.dest },
                                { StateIds::amount, cable.amount },
                                { StateIds::port, cable.port } } },
                            nullptr);

    return stored;
}
} // namespace Thudmesh
