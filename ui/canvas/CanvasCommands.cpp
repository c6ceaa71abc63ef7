/*
 * Carries out the commands that add, remove, duplicate, rename and group modules, and opens the
 * menus and dialogs that lead to them. Changes to the patch go through edits(), and a slot it
 * gives back is passed to revealNewModule(), which raises the new card and redraws. Menu and
 * dialog callbacks keep a slot index rather than a snapshot, since the snapshot belongs to the
 * moment of the click. Renaming modules and groups opens an undo transaction, whereas the list of
 * recent modules is written without one.
 */
#include "plugin/PatchLayout.h"
#include "plugin/SampleSlots.h"
#include "plugin/UndoHistory.h"
#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/canvas/QuickAddPanel.h"
#include "ui/common/SampleFiles.h"

namespace Thudmesh
{
namespace
{
// Added to the view position when no point is given: with the view scrolled to (500, 200), the
// module is asked for at (660, 248).
constexpr juce::Point defaultDropPoint { 160, 48 }; // from the corner of the view
constexpr size_t maxRecentModules = 10;
constexpr const char* moveToGroupTitle = "Move to new group";

/** A menu whose actions end with its owner. Those of juce::PopupMenu's own items could outlive it. */
class ActionMenu
{
public:
    void add (const juce::String& text, bool isEnabled, std::function<void()> action)
    {
        // The action is stored before the item is added, so the item's id is the new count. The
        // first item gets 1, which leaves 0 free for JUCE's result of a dismissed menu.
        actions.push_back (std::move (action));
        menu.addItem ((int) actions.size(), text, isEnabled);
    }

    // A separator takes no id and stores no action, so the numbering of the items around it is
    // undisturbed.
    void addSeparator() { menu.addSeparator(); }

    void show (juce::Component& owner) const
    {
        // The callback gets its own copy of the actions, so it does not depend on this menu, which
        // is a local variable in showCardMenu().
        showMenu (owner, menu,
                  [choices = actions] (int itemId)
                  {
                      // Item 3 runs choices[2]; a dismissed menu gives 0 and runs nothing.
                      if (itemId > 0)
                          choices[(size_t) itemId - 1]();
                  });
    }

private:
    juce::PopupMenu menu;
    std::vector<std::function<void()>> actions;
};
} // namespace

// A result of noSlot leaves the recent list as it was, and revealNewModule() then returns without
// a redraw. Callers get the slot back either way.
int PatchCanvasComponent::addModule (ModuleType type, std::optional<Point> position, int intoCable)
{
    const auto slot = edits().addModule (type, position.value_or (getViewPosition() + defaultDropPoint), intoCable);

    if (slot != noSlot)
        addRecentModule (type);

    revealNewModule (slot);
    return slot;
}

void PatchCanvasComponent::duplicateModule (int slot)
{
    revealNewModule (edits().duplicateModule (slot));
}

void PatchCanvasComponent::removeModule (int slot)
{
    edits().removeModule (slot);
    refresh();
}

void PatchCanvasComponent::deleteGroup (int group)
{
    edits().deleteGroup (group);
    refresh();
}

void PatchCanvasComponent::moveModulesToNewGroup (const juce::String& name)
{
    // Groups are made from the main level, so a call from inside a group does nothing.
    if (currentGroup != mainLevel)
        return;

    const auto group = edits().moveModulesToNewGroup (name, getViewPosition());

    if (group == noSlot)
        return showMessage (*this, juce::MessageBoxIconType::WarningIcon, moveToGroupTitle,
                            "Not enough free module slots left to create a new group (needs 2 free).");

    addRecentModule (groupEntry);
    // The group's card is raised first, and then the view moves inside the group.
    revealNewModule (group);
    setCurrentGroup (group);
}

// Keeps the list newest first and without duplicates: adding C to A, B, C gives C, A, B.
void PatchCanvasComponent::addRecentModule (ModuleType type)
{
    std::erase (recentModules, type);
    recentModules.insert (recentModules.begin(), type);
    // Resizing straight to the maximum would pad a short list with default entries, hence the
    // minimum. An eleventh entry pushes out the oldest.
    recentModules.resize (std::min (recentModules.size(), maxRecentModules));

    // The null undo manager keeps this out of the undo steps.
    layout.getLayout().setProperty (LayoutKeys::recentModules, formatModuleList (recentModules), nullptr);
}

void PatchCanvasComponent::revealNewModule (int slot)
{
    if (slot == noSlot)
        return;

    // Read afresh, because a snapshot from before the edit would not contain the new module.
    const auto patch = readPatch();
    bringCardToFront (slot);

    // A group's out node is a member with a card of its own, so it has to be raised separately
    // from the group's card.
    for (const auto member : patch.membersOf (slot))
        if (patch[member].isGroupOutNode())
            bringCardToFront (member);

    refresh();
}

void PatchCanvasComponent::showCardMenu (const PatchSnapshot& patch, int slot)
{
    const auto& node = patch[slot];
    ActionMenu menu;

    // The group that is open shows no menu on its own card.
    if (slot == currentGroup)
        return;

    if (node.isGroupNode())
    {
        // Captures the slot by value; the node reference points into the caller's snapshot and
        // must not be kept for later.
        menu.add ("Rename Group...", true, [this, slot] { showRenameGroupDialog (slot); });
        menu.addSeparator();
        menu.add ("Delete Group", true, [this, slot] { deleteGroup (slot); });
        return menu.show (*this);
    }

    const auto isSample = node.type.is (UtilityType::sample);

    if (isSample)
    {
        menu.add ("Load Sample...", ! node.locked, [this, slot] { showSampleChooser (slot); });
        menu.add ("Rename Sample...", ! node.locked, [this, slot] { showRenameSampleDialog (slot); });
    }

    // The longer label tells it from "Rename Sample..." on a sample card. A lock disables the
    // rename and load items, but not Duplicate or Remove.
    menu.add (isSample ? "Rename Module..." : "Rename...", ! node.locked,
              [this, slot] { showRenameModuleDialog (slot); });
    menu.add ("Duplicate", ! patch.freeSlots().empty(), [this, slot] { duplicateModule (slot); });
    menu.addSeparator();
    menu.add ("Remove", true, [this, slot] { removeModule (slot); });
    menu.show (*this);
}

void PatchCanvasComponent::showQuickAdd (Point point)
{
    const auto favourites = parseModuleList (layout.getLayout()[LayoutKeys::favoriteModules]);
    auto panel = std::make_unique<QuickAddPanel> (recentModules, favourites,
                                                  [this, point] (ModuleType type) { addModule (type, point); });
    // Moving the unique_ptr leaves the panel itself at the same address, so this reference can
    // still be used to find the box after the hand-over.
    const auto& content = *panel;
    const juce::Rectangle target (point.x, point.y, 1, 1);

    showCallOut (*this, std::move (panel), target);

    // The box keeps inside its parent, most of which is scrolled out of sight.
    if (const auto* viewport = findParentViewport())
        content.findParentCallOutBox()->updatePosition (target, viewport->getViewArea());
}

void PatchCanvasComponent::showSampleChooser (int slot)
{
    chooseSampleFile (*this,
                      [this, slot] (const juce::File& file)
                      {
                          loadSampleAsStep (history, samples, slot, file);
                          refresh();
                      });
}

void PatchCanvasComponent::showRenameModuleDialog (int slot)
{
    askForName (*this, "Rename module", layout.getModuleName (slot),
                [this, slot] (const juce::String& name)
                {
                    // Opened in the callback, so that a dialog which is merely shown starts no
                    // transaction.
                    history.beginTransaction ("Rename module");
                    layout.setModuleName (slot, name);
                    refresh();
                });
}

void PatchCanvasComponent::showRenameSampleDialog (int slot)
{
    askForName (*this, "Rename sample", samples.getSampleName (slot),
                [this, slot] (const juce::String& name)
                {
                    // An empty name leaves the sample's name alone, unlike the module and group
                    // dialogs, which pass an empty name on to the layout.
                    if (name.isNotEmpty())
                        samples.setSampleName (slot, name);

                    refresh();
                });
}

void PatchCanvasComponent::showRenameGroupDialog (int group)
{
    askForName (*this, "Rename group", layout.getLayout()[LayoutKeys::groupName[group]],
                [this, group] (const juce::String& name)
                {
                    history.beginTransaction ("Rename group");
                    layout.setGroupName (group, name);
                    refresh();
                });
}

void PatchCanvasComponent::showMoveToNewGroupDialog()
{
    askForName (*this, moveToGroupTitle, edits().proposeGroupName(),
                [this] (const juce::String& name) { moveModulesToNewGroup (name); });
}
} // namespace Thudmesh
