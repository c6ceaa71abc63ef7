/*
 * Paints the card of a module slot and holds its controls. Backdrop, face and values are painted
 * separately, each from a snapshot built with the inputs it is given, so that one can be redrawn
 * without the others. The overlay for swaps, drops and veils needs no snapshot and reads the state
 * and the bypass parameter directly.
 */
#include "ui/canvas/cards/ModuleCardBody.h"

#include "plugin/ShownParameters.h"
#include "ui/canvas/cards/BottomRows.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/canvas/cards/CardFrame.h"
#include "ui/canvas/cards/CardValueText.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/KnobHelpers.h"

namespace Thudmesh
{

// The control set receives this object before it is fully built, but its constructor only keeps
// the reference; knobs become children at the first rebuildCardControls.
ModuleCardBody::ModuleCardBody (CardSources sources, int slotToShow)
    : controls (sources, slotToShow, *this), plugin (sources),
      params (plugin.get<const ShownParameters>().getLiveParameters()), slot (slotToShow)
{}

void ModuleCardBody::updateModulation()
{
    for (const auto& control : controls.all())
        control.knob->updateModulation();
}

bool ModuleCardBody::togglePillAt (juce::Point<int> position)
{
    // The test itself does the toggling, and any_of stops at the first control that answers true.
    return std::ranges::any_of (controls.all(),
                                [&] (const auto& control) { return control.knob->togglePillAt (position); });
}

void ModuleCardBody::paintBackdrop (juce::Graphics& g, WatchedInputs& inputs)
{
    constexpr int headerButtonsWidth = 94;

    const auto snapshot = makeSnapshot (inputs);
    const auto type = snapshot.getType();

    if (type.isEmpty())
        return;

    const bool bypassed = snapshot.isOn (Param::bypass);
    drawCardFrame (g, getLocalBounds(), moduleColourCategory (type), state.title, headerButtonsWidth, bypassed);
    drawCardHeaderButtons (g, getLocalBounds(), state, bypassed);

    if (state.collapsed)
        return;

    for (const auto& control : controls.all())
        drawFittedText (g, control.spec.label, control.caption, ThemeColours::textDim, plainFont (10.5f));

    drawBottomRows (g, getLocalBounds(), snapshot);
}

juce::Rectangle<int> ModuleCardBody::getFaceArea() const
{
    if (facePainterOf (params.moduleTypeOf (slot)) == nullptr)
        return {};

    // Dots and labels on the plot's edges reach beyond it, and a group's button is taller.
    const juce::BorderSize<int> overhang { 4, 16, 14, 16 };
    // The border is given as top, left, bottom and right, so a face of 160 by 80 becomes an area
    // of 192 by 98.
    return overhang.addedTo (faceArea);
}

void ModuleCardBody::paintCardFace (juce::Graphics& g, WatchedInputs& inputs)
{
    const auto snapshot = makeSnapshot (inputs);

    if (const auto painter = facePainterOf (snapshot.getType()))
        painter (g, snapshot);
}

juce::Rectangle<int> ModuleCardBody::getValuesArea() const
{
    const auto all = controls.all();
    // The badges lie in one row from left to right, so the first and the last span all the others.
    return all.empty() ? juce::Rectangle<int>() : all.front().badge.getUnion (all.back().badge);
}

void ModuleCardBody::paintValues (juce::Graphics& g, WatchedInputs& inputs)
{
    const auto snapshot = makeSnapshot (inputs);
    const auto accent = accentColourOf (snapshot.getType());
    const bool phaserIsFrozen = snapshot.isOn (Param::utilPhaserFreeze);

    g.setFont (boldFont (13.0f));

    for (const auto& control : controls.all())
    {
        // A pill carries its own On or Off text and needs no badge.
        if (control.spec.isPill())
            continue;

        const auto param = control.spec.param;
        // Passed as a function, so that the reading can be repeated after the loop has moved on;
        // param is therefore captured by value.
        const auto shown = inputs.watch (
            [this, param] {
                return shownValueOf (plugin.get<const ShownParameters>(), { slot, param });
            });

        drawValueBadge (g, control.badge, formatCardControlValue (shown.plain, param, phaserIsFrozen),
                        shown.isModulated ? ThemeColours::modPink : accent);
    }
}

void ModuleCardBody::paintCardOverlay (juce::Graphics& g)
{
    // Comes before the check for collapsed, because a collapsed card can be an end of a swap too.
    drawSwapMarker (g, getLocalBounds(), state.swapRole);

    if (state.collapsed)
        return;

    // The range check covers -1, when nothing is dragged over a control, as well as an index
    // beyond the present controls.
    if (const auto all = controls.all(); juce::isPositiveAndBelow (state.modDropControl, all.size()))
        drawModDropRing (g, all[(size_t) state.modDropControl].knob->getBounds());

    if (state.locked)
        drawCardVeil (g, getLocalBounds(), black (0.6f), "LOCKED");

    if (params.isOn ({ slot, Param::bypass }))
        drawCardVeil (g, getLocalBounds(), ThemeColours::background.withAlpha (0.55f), "BYPASSED");
}

FaceSnapshot ModuleCardBody::makeSnapshot (WatchedInputs& inputs)
{
    return { plugin, slot, state, cablesIn, faceCache, inputs };
}

} // namespace Thudmesh
