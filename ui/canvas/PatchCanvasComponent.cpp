/*
 * Keeps the view in step with the patch by polling: a timer runs refresh() 20 times a second. It
 * reads one snapshot, drops view state that no longer fits, updates the cards, and repaints the
 * canvas only if the cables, the stacking or the marks have changed. Cards are child components;
 * cables and pins are painted over them from shownMarks, the copy that refresh() last took of the
 * marks.
 */
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"
#include "plugin/WholePatch.h"
#include "ui/canvas/ModuleCardComponent.h"

#include <numeric>

namespace Thudmesh
{
namespace
{
constexpr int framesPerSecond = 20;

// With swap source slot 3, node 3 is the source, an ordinary module at node 5 is a target, and a
// node that is no ordinary module is a bystander.
CardState::SwapRole swapRoleOf (const PatchSnapshot& patch, int node, int swapSourceSlot)
{
    using enum CardState::SwapRole;

    if (swapSourceSlot == noSlot)
        return none;

    if (! patch[node].isOrdinaryModule())
        return bystander;

    return node == swapSourceSlot ? source : target;
}
} // namespace

// Members are initialised in the order of their declaration. readPatch() needs plugin and
// currentGroup, so these and stack must stay declared before cablePainter. The counts start at
// their present values, so the first refresh() sees no load.
PatchCanvasComponent::PatchCanvasComponent (CanvasSources sources)
    : plugin (sources), shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      layout (plugin.get<PatchLayout>()), operations (plugin.get<PatchOperations>()),
      history (plugin.get<UndoHistory>()), samples (plugin.get<SampleSlots>()),
      wholePatch (plugin.get<const WholePatch>()),
      recentModules (parseModuleList (layout.getLayout()[LayoutKeys::recentModules])),
      seenRestoreCount (wholePatch.getRestoreCount()), seenLoadCount (wholePatch.getLoadCount()),
      cablePainter (readPatch(), stack)
{
    setLookAndFeel (&lookAndFeel);
    setOpaque (true);
    setSize (CardGeometry::canvasWidth, CardGeometry::canvasHeight);

    for (int node = inputNode; node <= outputNode; ++node)
    {
        cards[nodeIndex (node)] = std::make_unique<ModuleCardComponent> (*this, node);
        addChildComponent (getCard (node));
    }

    refresh();
    startTimerHz (framesPerSecond);
}

PatchCanvasComponent::~PatchCanvasComponent()
{
    endDrag();
    // The look and feel is a member and dies before the Component base, which must no longer point
    // to it by then.
    setLookAndFeel (nullptr);
}

void PatchCanvasComponent::refresh()
{
    const auto patch = readPatch();

    // The snapshot may settle on another group than the one asked for. setCurrentGroup() runs
    // refresh() again itself, so this run ends here.
    if (patch.currentGroup != currentGroup)
        return setCurrentGroup (mainLevel); // the group in view is gone

    dropStaleViewState (patch);

    // exchange() returns the old count and stores the new one: going from 4 to 5, this is true
    // once and false at the next frame.
    if (std::exchange (seenLoadCount, wholePatch.getLoadCount()) != wholePatch.getLoadCount())
        bringLevelIntoView (patch);

    for (int node = inputNode; node <= outputNode; ++node)
        refreshCard (patch, node);

    if (! cablePainter.shows (patch, stack))
    {
        cablePainter = { patch, stack };
        repaint();
    }

    // Painting reads shownMarks, so a mark set during a gesture appears only after this copy.
    if (std::exchange (shownMarks, marks) != marks)
        repaint();
}

void PatchCanvasComponent::dropStaleViewState (const PatchSnapshot& patch)
{
    // After an undo or a load, the cable or card in hand may be another one.
    if (std::exchange (seenRestoreCount, wholePatch.getRestoreCount()) != wholePatch.getRestoreCount())
    {
        endDrag();
        marks.hoveredCable = noCable;
    }

    // Checked at every run, since an ordinary edit can remove the module too. The lookup also runs
    // with noSlot, which the snapshot has to accept.
    if (! patch[marks.swapSourceSlot].isOrdinaryModule())
        marks.swapSourceSlot = noSlot;
}

// A hidden node's card keeps its old bounds and contents. -1 stands for no control or band: with
// modDropSlot 4 and modDropControl 2, card 4 gets 2 and the others get -1.
void PatchCanvasComponent::refreshCard (const PatchSnapshot& patch, int node)
{
    const auto& state = patch[node];
    auto& card = getCard (node);

    if (state.visible)
    {
        card.setCardBounds (state.bounds);
        card.refresh ({ .title = isSlot (node) ? getCardTitle (plugin, node, currentGroup) : juce::String(),
                        .collapsed = state.collapsed,
                        .locked = state.locked,
                        .swapRole = swapRoleOf (patch, node, marks.swapSourceSlot),
                        .modDropControl = marks.modDropSlot == node ? marks.modDropControl : -1,
                        .dragEqBand = marks.dragEqDot.slot == node ? marks.dragEqDot.band : -1,
                        .draggedCable = marks.dragCable },
                      patch.cables);
    }

    card.setVisible (state.visible);
}

void PatchCanvasComponent::setCurrentGroup (int group)
{
    const PatchSnapshot patch (plugin, group);

    if (patch.currentGroup == currentGroup)
        return;

    // Saved only on leaving the main level, so going from one group straight to another keeps the
    // place to return to.
    if (currentGroup == mainLevel)
        savedViewPosition = getViewPosition();

    currentGroup = patch.currentGroup;

    if (auto* viewport = findParentViewport())
    {
        // Centres the members together with the group's own node. If their centre is (900, 500)
        // and the viewport is 800 by 600, the view starts at (500, 200).
        const auto contents = patch.boundsOf (patch.membersOf (currentGroup)).getUnion (patch[currentGroup].bounds);
        viewport->setViewPosition (currentGroup == mainLevel
                                       ? savedViewPosition
                                       : contents.getCentre() - viewport->getLocalBounds().getCentre());
    }

    refresh();
}

void PatchCanvasComponent::bringLevelIntoView (const PatchSnapshot& patch)
{
    auto* viewport = findParentViewport();

    if (viewport == nullptr)
        return;

    const auto view = viewport->getViewArea();
    std::vector<juce::Rectangle<int>> shown;

    for (const auto& node : patch.nodes)
        if (node.visible)
            shown.push_back (node.bounds);

    // A new patch whose cards all lie outside the view would look empty.
    if (shown.empty() || std::ranges::any_of (shown, [&view] (const auto& card) { return card.intersects (view); }))
        return;

    auto target = std::accumulate (shown.begin(), shown.end(), shown.front(),
                                   [] (const auto& all, const auto& card) { return all.getUnion (card); });

    // If the cards do not fit together, the one nearest the top left is centred instead, judged by
    // x + y: (300, 150) gives 450 and wins over (100, 400) with 500.
    if (target.getWidth() > view.getWidth() || target.getHeight() > view.getHeight())
        target = *std::ranges::min_element (shown, {}, [] (const auto& card) { return card.getX() + card.getY(); });

    viewport->setViewPosition (target.getCentre() - view.withZeroOrigin().getCentre());
}

juce::Point<int> PatchCanvasComponent::getViewPosition() const
{
    const auto* viewport = findParentViewport();
    return viewport != nullptr ? viewport->getViewPosition() : Point();
}

// Both orders must change together: the stack serves the cables and tooltips, the child order
// decides which card JUCE draws on top.
void PatchCanvasComponent::bringCardToFront (int node)
{
    if (! isNode (node))
        return;

    stack.bringToFront (node);
    getCard (node).toFront (false);
}

void PatchCanvasComponent::openEditorForSlot (int slot)
{
    // A copy, because the snapshot is a temporary that ends with this line.
    const auto node = readPatch()[slot];

    // An editor without a row here opens nothing, nor does one whose callback is unset.
    const std::pair<ModuleEditor, const SlotCallback&> openers[] {
        { ModuleEditor::eq, onOpenEqEditor },
        { ModuleEditor::curve, onOpenCurveEditor },
        { ModuleEditor::compressor, onOpenCompressorEditor },
        { ModuleEditor::sample, onOpenSampleEditor },
        { ModuleEditor::clipper, onOpenClipperEditor },
        { ModuleEditor::phatFilter, onOpenPhatFilterEditor },
        { ModuleEditor::autoFilter, onOpenAutoFilterEditor },
        { ModuleEditor::dualFilter, onOpenDualFilterEditor },
        { ModuleEditor::advancedReverb, onOpenAdvancedReverbEditor },
        { ModuleEditor::bitcrusher, onOpenBitcrusherEditor },
    };

    for (const auto& [editor, open] : openers)
        if (editor == node.traits().editor && ! node.locked && open)
            open (slot);
}

void PatchCanvasComponent::paint (juce::Graphics& g)
{
    background.paint (g, getLocalBounds());
}

void PatchCanvasComponent::paintOverChildren (juce::Graphics& g)
{
    // The quick-add box is a child too, and no cable runs over it.
    for (const auto* child : getChildren())
        if (dynamic_cast<const juce::CallOutBox*> (child) != nullptr && child->getNumChildComponents() > 0)
            g.excludeClipRegion (getLocalArea (child, child->getChildComponent (0)->getBounds()));

    cablePainter.paintCables (g, shownMarks);
    cablePainter.paintPins (g, shownMarks);
}

juce::String PatchCanvasComponent::getTooltip()
{
    return findTooltipAt (readPatch(), stack, pointerPosition, marks.swapSourceSlot);
}
} // namespace Thudmesh
