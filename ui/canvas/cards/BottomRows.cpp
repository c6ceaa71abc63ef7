/*
 * Paints the switches and buttons at the bottom of a card. The module's traits decide which ones
 * appear: at most one strip in the lower row, and independently of it an Edit and a Freeze button.
 * Their states come from the snapshot and their places from CardGeometry, and nothing is changed
 * here.
 */
#include "ui/canvas/cards/BottomRows.h"

#include "ui/canvas/CardGeometry.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
// The light is translucent at both callers, so it tints the dark fill instead of hiding it. The
// outline comes last to stay crisp on top.
void drawCapsule (juce::Graphics& g, juce::Rectangle<int> row, bool isLit, juce::Colour light)
{
    constexpr float corner = 7.0f;

    fillRounded (g, row.toFloat(), corner, black (0.3f));

    if (isLit)
        fillRounded (g, row.toFloat(), corner, light);

    outlineRounded (g, frameOf (row), corner, white (0.1f));
}

void drawStackStepper (juce::Graphics& g, juce::Rectangle<int> card, int stack, juce::Colour accent)
{
    const auto row = CardGeometry::lowerStrip (card);

    // A stack of 1 counts as off, so the capsule lights up from 2.
    drawCapsule (g, row, stack > 1, accent.withAlpha (0.22f));
    drawText (g, "-", CardGeometry::stackMinus (card), white (0.85f), boldFont (12.0f));
    drawText (g, "+", CardGeometry::stackPlus (card), white (0.85f), boldFont (12.0f));
    drawText (g, "STACK x" + juce::String (stack), row, stack > 1 ? white() : ThemeColours::textDim, boldFont (9.5f));
}

void drawEditButton (juce::Graphics& g, juce::Rectangle<int> row, juce::Colour accent)
{
    constexpr float corner = 4.2f;

    fillRounded (g, row.toFloat(), corner, accent.withAlpha (0.2f));
    outlineRounded (g, frameOf (row), corner, accent.withAlpha (0.6f));
    drawText (g, "Edit", row, white (0.9f), boldFont (11.0f));
}

void drawFreezeButton (juce::Graphics& g, juce::Rectangle<int> row, bool isFrozen)
{
    drawCapsule (g, row, isFrozen, ThemeColours::accentMagenta.withAlpha (0.6f));
    drawText (g, "Freeze", row, isFrozen ? white() : ThemeColours::textPrimary.withAlpha (0.6f), boldFont (9.5f));
}
} // namespace

void drawBottomRows (juce::Graphics& g, juce::Rectangle<int> card, const FaceSnapshot& snapshot)
{
    const auto type = snapshot.getType();
    const auto& traits = traitsOf (type);
    const auto accent = accentColourOf (type);
    const auto lowerRow = CardGeometry::lowerStrip (card);
    const auto pillAccent = type.is (ModuleKind::dynamics) ? ThemeColours::accentCyan : ThemeColours::accentGrey;

    switch (traits.strip)
    {
        case ToggleStrip::stack:
            // A value out of range is shown as the nearest valid one, so 0 reads "STACK x1".
            drawStackStepper (g, card, std::clamp (snapshot.getInt (Param::stack), 1, maxStack), accent);
            break;

        case ToggleStrip::sync:
            // A module with this strip has to name its sync parameter in the traits, because it is
            // read without a test. The trigger strip below needs its own parameter in the same
            // way.
            drawPillSwitch (g, lowerRow, snapshot.isOn (*traits.sync),
                            type.is (UtilityType::reverser) ? "Window" : "Rate", "Sync", pillAccent);
            break;

        case ToggleStrip::trigger:
            drawPillSwitch (g, lowerRow, snapshot.isOn (*traits.trigger), "Free", "Note", pillAccent);
            break;

        case ToggleStrip::none: break;
    }

    // Outside the switch, since a module can have an editor along with any strip.
    if (traits.hasEditor())
        drawEditButton (g, CardGeometry::editStrip (card, traits), accent);

    // The first test asks whether the module can freeze at all, the second whether it is frozen
    // now.
    if (traits.freeze)
        drawFreezeButton (g, CardGeometry::upperStrip (card), snapshot.isOn (*traits.freeze));
}

} // namespace Thudmesh
