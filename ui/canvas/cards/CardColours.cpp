/*
 * Maps each category to an accent and a tint from the theme, and each band port to a colour. Both
 * public category functions read the same table, so the two colours of a category stay together.
 */
#include "ui/canvas/cards/CardColours.h"

#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
struct ColourPair
{
    juce::Colour accent, tint;
};

ColourPair coloursOf (ColourCategory category)
{
    using namespace ThemeColours;

    switch (category)
    {
        case ColourCategory::distortion: return { accentOrange, tintOrange };
        case ColourCategory::dynamics: return { accentCyan, tintCyan };
        case ColourCategory::utility: return { accentGrey, tintGrey };
        case ColourCategory::eq: return { accentViolet, tintViolet };
        case ColourCategory::filter: return { accentYellow, tintYellow };
        case ColourCategory::modulationFx: return { accentMagenta, tintMagenta };
        case ColourCategory::spatial: return { accentBlue, tintBlue };
        // Leaves the switch for the neutral pair below, which also serves a value outside the
        // enum.
        case ColourCategory::neutral: break;
    }

    return { accentNeutral, tintNeutral };
}
} // namespace

juce::Colour categoryAccentColour (ColourCategory category)
{
    return coloursOf (category).accent;
}

juce::Colour categoryTintColour (ColourCategory category)
{
    return coloursOf (category).tint;
}

juce::Colour bandColourOf (int port)
{
    // Ports count from 1. Every number other than 1 and 2, even 0, gets the colour of the high
    // band.
    return port == 1 ? ThemeColours::bandLow : port == 2 ? ThemeColours::bandMid : ThemeColours::bandHigh;
}

} // namespace Thudmesh
