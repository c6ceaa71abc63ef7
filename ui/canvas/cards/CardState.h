#pragma once

#include "model/Connection.h"

#include <juce_core/juce_core.h>

#include <span>

namespace Thudmesh
{

/** What the canvas tells a card about itself. Parameters, curves, samples and meters the card reads on its own. */
struct CardState
{
    enum class SwapRole
    {
        none,      ///< No swap is under way.
        source,    ///< "SWAP FROM"
        target,    ///< "SWAP"
        bystander, ///< A node that cannot be swapped.
    };

    bool operator== (const CardState&) const = default;

    juce::String title;     ///< Of a module; the two end nodes know their own.
    bool collapsed = false; ///< Also set for the Group In card of the group in view.
    bool locked = false;
    SwapRole swapRole = SwapRole::none;
    int modDropControl = -1; ///< The control under a dragged modulation source.
    int dragEqBand = -1;     ///< The band whose dot is being dragged on this card.
    int draggedCable = -1;   ///< The index of the cable whose amount is being dragged, anywhere.
};

/** A cable that ends at a card, with its place in the patch's list. */
struct CableIn
{
    bool operator== (const CableIn&) const = default;

    int index;
    Connection cable;
};

inline std::vector<CableIn> findCablesInto (int node, std::span<const Connection> cables)
{
    std::vector<CableIn> found;

    for (size_t i = 0; i < cables.size(); ++i)
        if (cables[i].dest == node)
            found.push_back ({ (int) i, cables[i] });

    return found;
}

} // namespace Thudmesh
