#pragma once

#include "ui/canvas/CablePainter.h"
#include "ui/canvas/CanvasBackground.h"
#include "ui/canvas/CanvasHits.h"
#include "ui/canvas/PatchEdits.h"
#include "ui/canvas/cards/CardSources.h"
#include "ui/common/ThudmeshLookAndFeel.h"

namespace Thudmesh
{
class WholePatch;

/** What the canvas uses of the plug-in. */
using CanvasSources = Uses<const ShownParameters, const Analysis, PatchLayout, PatchOperations, UndoHistory, CurveStore,
                           SampleSlots, WholePatch>;

/** Shows one level of the patch as cards and cables, and turns what the pointer does into edits.

    It keeps only the state of the view. The patch is read anew for every frame and every event, so undo, loads and
    automation need not notify it. Each group of operations is defined in the file named beside it.
*/
class PatchCanvasComponent final : public juce::Component,
                                   public juce::FileDragAndDropTarget,
                                   public juce::DragAndDropTarget,
                                   public juce::TooltipClient,
                                   private juce::Timer
{
public:
    class ModuleCardComponent;

    enum class DragMode
    {
        none,
        cableFromPin,
        cableAmount,
        eqCardDot,
        moveNode,
        panView
    };

    explicit PatchCanvasComponent (CanvasSources);
    ~PatchCanvasComponent() override;

    using SlotCallback = std::function<void (int slot)>;
    SlotCallback onOpenEqEditor, onOpenCurveEditor, onOpenClipperEditor, onOpenPhatFilterEditor, onOpenAutoFilterEditor,
        onOpenDualFilterEditor, onOpenAdvancedReverbEditor, onOpenBitcrusherEditor, onOpenCompressorEditor,
        onOpenSampleEditor;

    std::function<bool (int slot)> isDualFilterEditorOpenFor;

    const CanvasSources plugin;

    /** Brings the cards up to date and repaints what has changed. Runs at every frame and after every edit. */
    void refresh();

    PatchSnapshot readPatch() const { return PatchSnapshot (plugin, currentGroup); }
    juce::Rectangle<int> getNodeBounds (int node) const { return readPatch()[node].bounds; }
    ModuleCardComponent& getCard (int node) const noexcept { return *cards[nodeIndex (node)]; }
    const CanvasMarks& getMarks() const noexcept { return marks; }
    DragMode getDragMode() const noexcept { return drag.mode; }

    int getCurrentGroup() const noexcept { return currentGroup; }
    void setCurrentGroup (int group);

    void bringCardToFront (int node);
    void openEditorForSlot (int slot);

    juce::Viewport* findParentViewport() const { return findParentComponentOfClass<juce::Viewport>(); }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    juce::String getTooltip() override;

    //== CanvasCommands.cpp ============================================================================================
    /** Without a position the module lands near the top left of the view. Gives its slot, or noSlot. */
    int addModule (ModuleType, std::optional<juce::Point<int>> position = {}, int intoCable = noCable);

    void duplicateModule (int slot);
    void removeModule (int slot);
    void deleteGroup (int group);
    void moveModulesToNewGroup (const juce::String& name);
    void showMoveToNewGroupDialog();

    //== CanvasPresses.cpp =============================================================================================
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    //== CanvasDrags.cpp ===============================================================================================
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    //== CanvasDrops.cpp ===============================================================================================
    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

private:
    const ShownParameters& shown;
    const LiveParameters& params;
    PatchLayout& layout;
    PatchOperations& operations;
    UndoHistory& history;
    SampleSlots& samples;
    const WholePatch& wholePatch;

    using Point = juce::Point<int>;

    /** How the gesture under way began. What it shows meanwhile is in the marks. */
    struct Drag
    {
        DragMode mode = DragMode::none;
        Point press {};
        int node = noNode;
        Point startPosition {};           ///< Of the node or of the view.
        juce::var storedX {}, storedY {}; ///< The node's LAYOUT position, which may be absent.
        std::optional<Point> movedTo {};  ///< What the drag has written there since, without undo.
        float startAmount = 0;
    };

    void timerCallback() override { refresh(); }
    void dropStaleViewState (const PatchSnapshot&);
    void bringLevelIntoView (const PatchSnapshot&);
    void refreshCard (const PatchSnapshot&, int node);
    PatchEdits edits() const { return PatchEdits (plugin, readPatch().currentGroup); }
    Point getViewPosition() const;

    void addRecentModule (ModuleType);
    void revealNewModule (int slot);
    void showCardMenu (const PatchSnapshot&, int slot);
    void showQuickAdd (Point);
    void showRenameModuleDialog (int slot);
    void showRenameSampleDialog (int slot);
    void showRenameGroupDialog (int group);
    void showSampleChooser (int slot);
    void sayThereIsNoEditor (const NodeState&, Point);

    void finishSwap (const PatchSnapshot&, Point);
    void pressRight (const PatchSnapshot&, Point);
    bool pressWiring (const PatchSnapshot&, Point);
    bool pressToggleStrip (const PatchSnapshot&, Point);
    bool pressNode (const PatchSnapshot&, int node, Point);
    bool handleCardWheel (const juce::MouseEvent&, const juce::MouseWheelDetails&);

    void startPan (const juce::MouseEvent&);
    void startAmountDrag (const PatchSnapshot&, int cable, Point);
    void startMove (const PatchSnapshot&, int node, Point);
    void dragAmount (const juce::MouseEvent&);
    void dragNode (Point);
    void dragView (const juce::MouseEvent&);
    void takeBackMove();
    void finishMove();
    void finishCable (Point);
    void endDrag();
    void setHover (OutputPin, int cable);

    void markDropTarget (const SourceDetails&);
    void clearDropMarks();

    int currentGroup = mainLevel;
    Point savedViewPosition; ///< Of the main level, while a group is open.
    Point pointerPosition { -1, -1 };
    CardStack stack;
    ModuleList recentModules; ///< Newest first. Read from LAYOUT only once, so that they outlast a change of preset.
    Drag drag;
    CanvasMarks marks, shownMarks;
    juce::uint32 seenRestoreCount, seenLoadCount;

    CanvasBackground background;
    CablePainter cablePainter;
    ThudmeshLookAndFeel lookAndFeel;
    std::array<std::unique_ptr<ModuleCardComponent>, numNodes> cards;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PatchCanvasComponent)
};
} // namespace Thudmesh
