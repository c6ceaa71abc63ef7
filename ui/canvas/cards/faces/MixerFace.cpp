/*
 * Draws one vertical fader for each cable into a Mixer and finds the cable whose fader lies under
 * a point. Painting and hit testing share the same bounds, computed from a fader's position and
 * the number of faders, so both must see the slot's cables in the same order. What leaves the hit
 * test is the cable's index in the whole list, not the fader's position in the row.
 */
#include "ui/canvas/cards/faces/MixerFace.h"

#include "engine/dsp/Math.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"

namespace Thudmesh
{

namespace
{
constexpr int faderGap = 4, faderHeight = 68;

// Needs at least one fader, since it divides by the count. Both callers ask only from inside a
// loop over the faders.
juce::Rectangle<int> faderBounds (int index, int numFaders)
{
    const int width = std::clamp ((faceArea.getWidth() - 16) / numFaders, 10, 24);
    // What the row leaves free, with a gap between faders but none after the last: three faders of
    // 24 px take 3 * 28 - 4 = 80. In a crowded row it goes negative, and the row then hangs over
    // both sides alike.
    const int spare = faceArea.getWidth() - (numFaders * (width + faderGap) - faderGap);
    return { faceArea.getX() + spare / 2 + index * (width + faderGap), faceArea.getY(), width, faderHeight };
}

// Colours a fader by where its cable comes from, so that it can be matched to the source's card.
juce::Colour sourceColour (const FaceSnapshot& face, const Connection& cable)
{
    if (cable.src == inputNode)
        return ThemeColours::accentGreen;

    if (! isSlot (cable.src))
        return ThemeColours::accentNeutral;

    const auto source = face.getTypeOf (cable.src);

    if (cable.port < 1)
        return accentColourOf (source);

    // Ports from 1 up are a band splitter's bands, coloured as on its own face. On any other
    // module they get the same green as the input.
    return source.is (UtilityType::bandSplit) ? bandColourOf (cable.port) : ThemeColours::accentGreen;
}

juce::String sourceLabel (int source)
{
    return isSlot (source) ? slotLabel (source) : source == inputNode ? "In" : "?";
}
} // namespace

int findMixerFaderAt (std::span<const Connection> cables, int slot, juce::Point<int> positionInCard)
{
    const auto cablesIn = findCablesInto (slot, cables);
    const int numFaders = (int) cablesIn.size();

    // Each fader takes half of the gap around it.
    for (int i = 0; i < numFaders; ++i)
        if (faderBounds (i, numFaders).expanded (faderGap / 2).contains (positionInCard))
            return cablesIn[(size_t) i].index;

    return -1;
}

void paintMixerFace (juce::Graphics& g, const FaceSnapshot& face)
{
    constexpr float corner = 3.0f;
    const int numFaders = (int) face.cablesIn.size();

    if (numFaders == 0)
        drawFittedText (g, "No inputs connected", faceArea, ThemeColours::textDim, plainFont (9.0f));

    // From twelve faders on, the row is wider than the card.
    g.reduceClipRegion (0, 0, CardGeometry::cardWidth, CardGeometry::tallHeight);

    for (int i = 0; i < numFaders; ++i)
    {
        const auto& [index, cable] = face.cablesIn[(size_t) i];
        const auto track = faderBounds (i, numFaders);
        // The height of the filled part, measured up from the track's bottom: an amount of 50
        // fills 34 of the 68 px.
        const int level = (int) (fromPercent (cable.amount) * faderHeight);

        fillRounded (g, track.toFloat(), corner, black (0.35f));
        fillRounded (g, track.withTop (track.getBottom() - level).toFloat(), corner,
                     index == face.card.draggedCable ? white() : sourceColour (face, cable));
        drawFittedText (g, sourceLabel (cable.src), track.withY (track.getBottom() + 1).withHeight (10),
                        ThemeColours::textDim, plainFont (7.5f));
    }
}

} // namespace Thudmesh
