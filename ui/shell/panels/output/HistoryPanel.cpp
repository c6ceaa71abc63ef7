/*
 * Polls the undo history and the pin board ten times a second and lists them as rows. refresh()
 * gathers their state into one Content and compares it with the one on screen; if they differ,
 * onChanged tells the owner that the height may have changed. buildRows() derives the rows and
 * their y ranges from that Content, and painting, hit tests and the preferred height all use it,
 * so they agree. A click acts on the history or the pins and refreshes at once instead of waiting
 * for the next tick.
 */
#include "ui/shell/panels/output/HistoryPanel.h"

#include "model/Limits.h"
#include "model/StateIds.h"
#include "plugin/PinBoard.h"
#include "plugin/UndoHistory.h"
#include "ui/common/Dialogs.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr int headerHeight = 26, labelHeight = 16, rowHeight = 20, dividerHeight = 7, hintHeight = 42;
constexpr int addBoxWidth = 28;
constexpr int maxShownSteps = 20;
constexpr auto left = juce::Justification::centredLeft;
} // namespace

HistoryPanel::HistoryPanel (Uses<UndoHistory, PinBoard> plugin)
    : history (plugin.get<UndoHistory>()), pins (plugin.get<PinBoard>())
{
    // Holds because paint() fills the whole area first.
    setOpaque (true);
    // Nobody can have set onChanged yet, so this first fill goes unannounced, and the owner has to
    // ask for the height itself.
    refresh();
    startTimerHz (10);
}

void HistoryPanel::timerCallback()
{
    // Comes before refresh(), so that the list read next already reflects it.
    history.finishUndoTransaction();
    refresh();
}

void HistoryPanel::refresh()
{
    Content now { {}, history.getHistoryDescriptions(), history.getHistoryPosition() };

    // The names are part of the comparison, so a renamed pin shows up although the number of pins
    // is the same.
    for (const auto& pin : pins.getPins())
        now.pins.add (pin[StateIds::pinName]);

    if (updateShown (*this, content, now))
        juce::NullCheckedInvocation::invoke (onChanged);
}

std::vector<HistoryPanel::Row> HistoryPanel::buildRows() const
{
    std::vector<Row> rows;

    if (collapsed)
        return rows;

    const auto add = [&rows] (Row::Kind kind, int index, int height)
    {
        // A row starts where the last one ended, the first below the header. With two pins the
        // label takes y 26 to 42, the pins 42 to 62 and 62 to 82, the divider 82 to 89, and the
        // steps start at 89.
        const auto top = rows.empty() ? headerHeight : rows.back().y.getEnd();
        rows.push_back ({ kind, index, { top, top + height } });
    };

    if (! content.pins.isEmpty())
    {
        add (Row::Kind::label, 0, labelHeight);

        for (int pin = 0; pin < content.pins.size(); ++pin)
            add (Row::Kind::pin, pin, rowHeight);

        add (Row::Kind::divider, 0, dividerHeight);
    }

    // Runs from the newest step backwards: of 25 steps, ages 1 to 20 give the indices 24 down to
    // 5. The index counts in the full list, as jumping to a step and painting it both need.
    for (int age = 1; age <= std::min (content.steps.size(), maxShownSteps); ++age)
        add (Row::Kind::step, content.steps.size() - age, rowHeight);

    return rows;
}

int HistoryPanel::getPreferredHeight() const
{
    if (collapsed)
        return headerHeight;

    const auto rows = buildRows();
    // Without rows the list ends at the header, so an empty panel is 26 + 42 = 68 px high.
    return (rows.empty() ? headerHeight : rows.back().y.getEnd()) + (content.steps.isEmpty() ? hintHeight : 2);
}

std::optional<HistoryPanel::Row> HistoryPanel::rowAt (int y) const
{
    // A range leaves out its end, so a y on the border of two rows belongs to the lower one. The
    // header and the space below the last row give no result.
    for (const auto& row : buildRows())
        if (row.y.contains (y))
            return row;

    return {};
}

void HistoryPanel::setHoverY (int y)
{
    updateShown (*this, hoverY, y);
}

void HistoryPanel::mouseDown (const juce::MouseEvent& e)
{
    // Tested before the rest of the header, which it is a part of. The zone is 28 px wide and as
    // high as the header, so it extends beyond the painted box.
    if (e.y < headerHeight && e.x >= getWidth() - addBoxWidth)
    {
        showPinDialog ({});
    }
    else if (e.y < headerHeight)
    {
        // collapsed is not a part of Content, so refresh() wouldn't notice the change, and
        // onChanged has to be called here.
        updateShown (*this, collapsed, ! collapsed);
        juce::NullCheckedInvocation::invoke (onChanged);
    }
    else if (const auto row = rowAt (e.y))
    {
        // A position counts the steps that are done, so making index 4 the last one done takes
        // position 5. For a pin the popup click has to be tested first, or a right click would
        // restore it.
        if (row->kind == Row::Kind::step)
            history.jumpToHistoryPosition (row->index + 1);
        else if (row->kind == Row::Kind::pin && e.mods.isPopupMenu())
            showPinMenu (row->index);
        else if (row->kind == Row::Kind::pin)
            pins.restorePin (row->index);

        refresh();
    }
}

void HistoryPanel::showPinMenu (int pin)
{
    enum Item
    {
        // Starts at 1 because JUCE uses 0 for a menu that is closed without a choice.
        restore = 1,
        rename,
        remove
    };

    juce::PopupMenu menu;
    menu.addItem (restore, "Restore");
    menu.addItem (rename, "Rename...");
    menu.addItem (remove, "Remove");

    const auto act = [this, pin] (int item)
    {
        if (item == restore)
            pins.restorePin (pin);
        else if (item == rename)
            showPinDialog (pin);
        else if (item == remove)
            pins.removePin (pin);

        refresh();
    };

    showMenu (*this, menu, act, juce::PopupMenu::Options().withTargetComponent (this));
}

void HistoryPanel::showPinDialog (std::optional<int> pinToRename)
{
    // The limit concerns new pins, so renaming still works when the board is full. The count comes
    // from the board itself, as content may be a tick behind.
    if (! pinToRename && pins.getPins().getNumChildren() >= maxPins)
        return showMessage (*this, juce::MessageBoxIconType::InfoIcon, "Pin current state",
                            "A patch keeps at most " + juce::String (maxPins) + " pins. Delete one to pin another.");

    const auto act = [this, pinToRename] (const juce::String& name)
    {
        if (pinToRename)
            pins.renamePin (*pinToRename, name);
        else
            pins.addPin (name);

        refresh();
    };

    if (pinToRename)
        askForName (*this, "Rename pin", content.pins[*pinToRename], act);
    else
        askForName (*this, "Pin current state", {}, act);
}

void HistoryPanel::paint (juce::Graphics& g)
{
    g.fillAll (ThemeColours::sidePanel);
    paintHeader (g);

    const auto rows = buildRows();

    // A collapsed panel has no rows either, and must not show the hint.
    if (rows.empty() && ! collapsed)
        drawFittedText (g, "No changes yet.\n\"+\" pins the current\nstate as a snapshot.",
                        { 10, 32, std::max (getWidth() - 16, 0), 40 }, ThemeColours::textDim.withAlpha (0.55f),
                        plainFont (10.5f), juce::Justification::topLeft, 3);

    for (const auto& row : rows)
        paintRow (g, row);
}

void HistoryPanel::paintHeader (juce::Graphics& g) const
{
    const auto header = getLocalBounds().withHeight (headerHeight);
    const juce::Rectangle addBox (getWidth() - 26, 4, 20, 18);

    g.setColour (white (0.04f));
    g.fillRect (header);
    fillDisc (g, { 13.0f, 13.0f }, 6.0f, ThemeColours::accentAmber);
    drawText (g, "HISTORY", header.withLeft (22), ThemeColours::textPrimary.withAlpha (0.85f), boldFont (11.0f), left);
    paintChevron (g, { getWidth() - 40, header.getCentreY() }, collapsed);

    // The box lights up with the mouse anywhere in the header, as only y is tracked. The -1 set by
    // mouseExit() fails this test.
    fillRounded (g, addBox.toFloat(), 4.0f, white (juce::isPositiveAndBelow (hoverY, headerHeight) ? 0.14f : 0.07f));
    drawText (g, "+", addBox, ThemeColours::accentGreen, boldFont (15.0f));
}

void HistoryPanel::paintRow (juce::Graphics& g, const Row& row) const
{
    const juce::Rectangle area (0, row.y.getStart(), getWidth(), row.y.getLength());
    // With a position of 3 the indices 0 to 2 are done, and index 2 is the current one.
    const auto isCurrent = row.kind == Row::Kind::step && row.index + 1 == content.position;

    // Labels and dividers don't react to clicks, so they get no highlight. The current step has
    // its own background from paintStep().
    if (row.y.contains (hoverY) && ! isCurrent && (row.kind == Row::Kind::pin || row.kind == Row::Kind::step))
    {
        g.setColour (white (0.05f));
        g.fillRect (area);
    }

    switch (row.kind)
    {
        case Row::Kind::label:
            drawText (g, "PINNED", area.reduced (11, 0), ThemeColours::textDim.withAlpha (0.8f), boldFont (8.5f), left);
            break;

        case Row::Kind::pin:
            fillDisc (g, { 11.5f, (float) area.getCentreY() }, 5.0f, ThemeColours::accentGreen);
            drawText (g, content.pins[row.index], area.reduced (6, 0).withLeft (20), ThemeColours::textPrimary,
                      plainFont (11.0f), left);
            break;

        case Row::Kind::divider:
            g.setColour (white (0.09f));
            g.fillRect (area.reduced (8, 3));
            break;

        case Row::Kind::step: paintStep (g, row.index, area); break;
    }
}

void HistoryPanel::paintStep (juce::Graphics& g, int step, juce::Rectangle<int> area) const
{
    // Steps at or past the position are undone at the moment, and are drawn fainter.
    auto colour = ThemeColours::textDim.withAlpha (step < content.position ? 1.0f : 0.45f);

    if (step + 1 == content.position)
    {
        colour = ThemeColours::textPrimary;

        g.setColour (ThemeColours::accentGreen.withAlpha (0.16f));
        g.fillRect (area);
        g.setColour (ThemeColours::accentGreen);
        g.fillRect (area.withWidth (3));
    }

    drawText (g, content.steps[step], area.reduced (6, 0).withLeft (11), colour, plainFont (11.0f), left);
}

} // namespace Thudmesh
