/*
 * Draws one tab for the main level and one for each group, and switches the canvas when a tab is
 * pressed. The tabs are worked out anew from the patch for painting, for clicks and on each timer
 * tick, so all three share one layout. The list kept between ticks serves only to tell whether a
 * repaint is due.
 */
#include "ui/canvas/GroupTabBar.h"

#include "plugin/PatchLayout.h"
#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/common/Dialogs.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{
namespace
{
constexpr int framesPerSecond = 15;
constexpr int firstTabX = 8, tabY = 3, tabHeight = 24, tabGap = 4;

// Estimates the width from the character count: "Main" gets 4 * 8 + 22 = 54 pixels, and a
// two-letter label is raised from 38 to 50.
int tabWidthFor (const juce::String& label)
{
    constexpr int perCharacter = 8, padding = 22, narrowest = 50;
    return std::max (perCharacter * label.length() + padding, narrowest);
}
} // namespace

GroupTabBar::GroupTabBar (PatchCanvasComponent& canvasToSwitch) : canvas (canvasToSwitch)
{
    startTimerHz (framesPerSecond);
}

std::vector<GroupTab> GroupTabBar::getGroupTabs() const
{
    const auto patch = canvas.readPatch();
    std::vector<GroupTab> tabs;

    const auto addTab = [&] (int group, const juce::String& label)
    {
        const auto x = tabs.empty() ? firstTabX : tabs.back().bounds.getRight() + tabGap;
        tabs.push_back ({ group, { x, tabY, tabWidthFor (label), tabHeight }, label, group == patch.currentGroup });
    };

    // The main tab is added unconditionally, so the list is never empty; paint relies on that when
    // it takes the first and last tab.
    addTab (mainLevel, "Main");

    for (const auto group : patch.groups())
        addTab (group, getGroupLabel (canvas.plugin.get<const PatchLayout>(), group));

    return tabs;
}

void GroupTabBar::refresh()
{
    // The exchange stores the new list and hands back the old one to compare, so a changed label,
    // width or current tab brings a repaint.
    if (const auto tabs = getGroupTabs(); std::exchange (lastSeenTabs, tabs) != tabs)
        repaint();
}

void GroupTabBar::paint (juce::Graphics& g)
{
    const auto tabs = getGroupTabs();
    const auto strip = tabs.front().bounds.getUnion (tabs.back().bounds);

    fillRounded (g, strip.toFloat(), 6.0f, ThemeColours::background.brighter (0.045f));
    outlineRounded (g, frameOf (strip), 6.0f, white (0.1f));

    for (const auto& tab : tabs)
    {
        if (tab.isCurrent)
            fillRounded (g, tab.bounds.reduced (2).toFloat(), 5.0f, ThemeColours::accentGrey.withAlpha (0.9f));

        drawText (g, tab.label, tab.bounds, white (tab.isCurrent ? 0.95f : 0.6f), boldFont (11.5f));
    }
}

void GroupTabBar::mouseDown (const juce::MouseEvent& e)
{
    const auto tabs = getGroupTabs();
    const auto tab =
        std::ranges::find_if (tabs, [&] (const GroupTab& each) { return each.bounds.contains (e.getPosition()); });

    if (tab == tabs.end())
        return;

    if (tab->groupId == mainLevel && e.mods.isPopupMenu())
    {
        juce::PopupMenu menu;
        menu.addItem (1, "Move to new group");

        showMenu (*this, menu,
                  [this] (int itemId)
                  {
                      // JUCE reports 0 when a menu is closed without a choice.
                      if (itemId != 0)
                          canvas.showMoveToNewGroupDialog();
                  });
    }
    else
    {
        canvas.setCurrentGroup (tab->groupId);
        // Shows the switch at once instead of at the next tick, up to a fifteenth of a second
        // later.
        refresh();
    }
}
} // namespace Thudmesh
