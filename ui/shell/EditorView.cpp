/*
 * Decides how large the editor is, at which zoom it is drawn and which panels are collapsed, and
 * stores the zoom and the panels in the plugin's layout tree. uiScale is the zoom asked for,
 * numZoomsOffered tells how many zooms the display can hold, and drawnScale combines the two, so
 * offerZooms has to run before it. Each change of size first finds the room on the screen, then
 * sets the resize limits from it, and then sets a size within them. Fitting to the screen
 * remembers the earlier bounds and takes one of two ways, depending on whether the top-level
 * window is a DocumentWindow.
 */
#include "model/LayoutKeys.h"
#include "model/StoredNumbers.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

namespace Thudmesh
{

namespace
{
using Size = juce::Point<int>;

constexpr Size firstSize { 1500, 1065 };
constexpr Size largestSize { 3840, 1600 };
constexpr Size largestFittedSize { 2780, 3065 };

// For a "Restore" that has nothing to go back to.
const juce::Rectangle<int> unfittedSize { 1200, 1065 };
const juce::Rectangle<int> unfittedWindowBounds { 80, 80, 1280, 820 };

bool looksLikeANumber (const juce::String& text)
{
    return text.containsOnly ("0123456789.+-eE") && text.containsAnyOf ("0123456789");
}

float readUiScale (const juce::ValueTree& layoutTree)
{
    const auto& stored = layoutTree.getProperty (LayoutKeys::uiScale, 1.0);
    const double scale = numberIn (stored);

    // A preset holds it as text, and text that is no number would read as 0, the smallest zoom.
    if (stored.isString() && ! looksLikeANumber (stored.toString().trim()))
        return 1.0f;

    // NaN has to be caught before the clamp, which would let it through because its comparisons
    // all fail. A stored 2.0 becomes 1.5.
    return std::isfinite (scale) ? (float) std::clamp<double> (scale, zoomFactors.front(), zoomFactors.back()) : 1.0f;
}

/** The largest factor that the scale reaches, give or take a rounding. */
size_t zoomIndexOf (float scale)
{
    // Counting gives the index because the factors ascend: 1.0 reaches 0.85 and 1.0, so the index
    // is 2. The first factor is left out of the count, so a scale below all of them gives 0 and
    // the result is a valid index for any input.
    return (size_t) std::count_if (zoomFactors.begin() + 1, zoomFactors.end(),
                                   [scale] (float factor) { return scale >= factor - 0.01f; });
}

Size designSizeAt (float scale)
{
    return { juce::roundToInt (scale * designWidth), juce::roundToInt (scale * designHeight) };
}

Size sizeOf (juce::Rectangle<int> area)
{
    return { area.getWidth(), area.getHeight() };
}

Size smaller (Size a, Size b)
{
    return { std::min (a.x, b.x), std::min (a.y, b.y) };
}

Size larger (Size a, Size b)
{
    return { std::max (a.x, b.x), std::max (a.y, b.y) };
}

/** Empty when there is no display. */
juce::Rectangle<int> userAreaOf (const juce::Displays::Display* display)
{
    return display != nullptr ? display->userBounds.toNearestInt() : juce::Rectangle<int>();
}

juce::Rectangle<int> userAreaAround (const juce::Component& component)
{
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    // A component that is not showing has no useful place on the screen, so the primary display
    // stands in for its own.
    const auto* display = component.isShowing() ? displays.getDisplayForRect (component.getScreenBounds()) : nullptr;
    return userAreaOf (display != nullptr ? display : displays.getPrimaryDisplay());
}

/** A host that moves the editor's window as it grows, so that it stays on its display, says so here. */
bool hostKeepsWindowOnScreen()
{
    return juce::SystemStats::getEnvironmentVariable ("THUDMESH_HOST_KEEPS_WINDOW_ON_SCREEN", {}) == "1";
}

bool fits (Size size, Size room)
{
    return size.x <= room.x && size.y <= room.y;
}
} // namespace

void ThudmeshAudioProcessorEditor::storeSetting (const juce::Identifier& key, const juce::var& value)
{
    // Without an undo manager, changes to the layout stay out of the undo history.
    plugin.layoutTree.setProperty (key, value, nullptr);
}

void ThudmeshAudioProcessorEditor::addViewControls()
{
    addControl (hidePanelsButton, "hidePanelsButton");
    addControl (fitButton, "fitButton");
    addControl (zoomBox, "zoomBox");
    addControl (paletteToggle, "paletteToggle");
    addControl (outputToggle, "outputToggle");
    addControl (modulationToggle, "modulationToggle");

    hidePanelsButton.setTooltip ("Hide/show the palette, output, and modulation panels at once, leaving just the grid");
    zoomBox.setTooltip ("Make the whole interface bigger or smaller -- 75/85% also makes it fit a small laptop screen");
    paletteToggle.setTooltip ("Hide/show the palette");
    outputToggle.setTooltip ("Hide/show the output panel");
    modulationToggle.setTooltip ("Hide/show the modulation panel");

    const auto& stored = plugin.layoutTree;
    // A property that was never stored reads as false, so its panel starts open.
    collapsed = { stored[LayoutKeys::paletteCollapsed], stored[LayoutKeys::rightPanelCollapsed],
                  stored[LayoutKeys::modPanelCollapsed] };
    updatePanelsButtonText();

    uiScale = readUiScale (stored);
    offerZooms();

    // The box lists the zooms in the order of zoomFactors, so its index can be used directly. With
    // nothing selected the index is -1, which becomes 0 here.
    zoomBox.onChange = [this] { setZoom (zoomFactors[(size_t) std::max (zoomBox.getSelectedItemIndex(), 0)]); };

    hidePanelsButton.onClick = [this]
    {
        // Hides unless all three are hidden already: with one panel collapsed, the first click
        // hides the other two and the second shows all three.
        const auto hide = ! collapsed.all();
        setCollapsedPanels ({ hide, hide, hide });
    };

    fitButton.onClick = [this] { toggleFitToScreen(); };
    paletteToggle.onClick = [this] { togglePanel (&CollapsedPanels::palette); };
    outputToggle.onClick = [this] { togglePanel (&CollapsedPanels::output); };
    modulationToggle.onClick = [this] { togglePanel (&CollapsedPanels::modulation); };
}

//==============================================================================
void ThudmeshAudioProcessorEditor::restoreSize()
{
    // Sizes that were never stored read as 0, which leads to firstSize below.
    const Size stored (plugin.layoutTree[LayoutKeys::editorWidth], plugin.layoutTree[LayoutKeys::editorHeight]);

    // The corner stays outside the zoom: the framework places it in window pixels.
    setResizable (true, true);
    applyUiScale (stored.x < 1 || stored.y < 1 ? firstSize : smaller (stored, largestSize));
}

juce::Point<int> ThudmeshAudioProcessorEditor::displaySize() const
{
    const auto area = userAreaAround (*this);

    if (area.isEmpty())
        return largestSize;

    // In the editor's own units, which a host may scale.
    return isShowing() ? sizeOf (getLocalArea (nullptr, area)) : sizeOf (area);
}

// Fills the zoom box with what the display can hold and selects the drawn zoom; returns whether
// the selection changed. With room for 1366 x 768, 75% needs 960 x 694 and fits, but 85% needs 786
// in height, so one zoom is offered. The count names the first entries because larger factors need
// more room, and it is at least 1, so there is something to select.
bool ThudmeshAudioProcessorEditor::offerZooms()
{
    // A zoom that the display cannot hold would only be drawn smaller under its name.
    const auto room = displaySize();
    const auto count = std::max<size_t> (
        1, (size_t) std::ranges::count_if (zoomFactors, [room] (float f) { return fits (designSizeAt (f), room); }));

    // The exchange stands first so that the new count is stored in any case. The items are rebuilt
    // only when needed, and their IDs start at 1 because a ComboBox keeps 0 for no selection.
    if (std::exchange (numZoomsOffered, count) != count || zoomBox.getNumItems() != (int) count)
    {
        zoomBox.clear (juce::dontSendNotification);

        for (size_t index = 0; index < count; ++index)
            zoomBox.addItem (juce::String (juce::roundToInt (zoomFactors[index] * 100.0f)) + "%", (int) index + 1);
    }

    // uiScale itself stays as it was asked for, so a larger display later brings that zoom back.
    const auto drawn = (int) std::min (zoomIndexOf (uiScale), count - 1);
    const bool changed = zoomBox.getSelectedItemIndex() != drawn;
    // A notification would run onChange, and setZoom would then store the reduced zoom as if the
    // user had picked it.
    zoomBox.setSelectedItemIndex (drawn, juce::dontSendNotification);
    return changed;
}

float ThudmeshAudioProcessorEditor::drawnScale() const
{
    // numZoomsOffered has to be at least 1, or the subtraction would wrap around; offerZooms sees
    // to that.
    return zoomFactors[std::min (zoomIndexOf (uiScale), numZoomsOffered - 1)];
}

juce::Point<int> ThudmeshAudioProcessorEditor::roomOnScreen() const
{
    const auto area = userAreaAround (*this);

    if (area.isEmpty())
        return largestSize;

    if (! isShowing() || hostKeepsWindowOnScreen())
        return displaySize();

    // Counted from the editor's corner, where the window stays.
    const auto whole = getLocalArea (nullptr, area);
    // In local coordinates the editor's corner is at 0. If it stands 300 units into a display 1920
    // wide, whole runs from -300 to 1620, and 1620 remain. Width and height are then judged
    // separately against the smallest zoom's design size.
    const auto fromCorner = whole.withLeft (std::max (whole.getX(), 0)).withTop (std::max (whole.getY(), 0));
    const auto least = designSizeAt (zoomFactors.front());

    // Where too little is left, the window is to be moved rather than the editor shrunk.
    return { fromCorner.getWidth() >= least.x ? fromCorner.getWidth() : whole.getWidth(),
             fromCorner.getHeight() >= least.y ? fromCorner.getHeight() : whole.getHeight() };
}

juce::Point<int> ThudmeshAudioProcessorEditor::limitSizeTo (Size room)
{
    // A zoom too large for the room is drawn smaller: the layout scales down what does not fit.
    const auto least = smaller (designSizeAt (drawnScale()), room);
    setResizeLimits (least.x, least.y, largestSize.x, largestSize.y);
    return least;
}

void ThudmeshAudioProcessorEditor::applyUiScale (Size wanted)
{
    offerZooms();
    const auto room = roomOnScreen();
    const auto least = limitSizeTo (room);
    // The minimum is applied last so that it wins over a smaller wish: at 100% with enough room,
    // 900 x 900 becomes 1280 x 925. It cannot exceed the room, since limitSizeTo has already cut
    // it down to that.
    const auto size = larger (smaller (smaller (wanted, room), largestSize), least);

    setSize (size.x, size.y);
    // setSize calls resized only when the size changes, but a new zoom needs a new layout at the
    // same size too.
    resized();
    repaint();
}

void ThudmeshAudioProcessorEditor::setZoom (float newScale)
{
    // Has to happen before uiScale changes, while drawnScale still names the zoom that this size
    // belongs to.
    sizeAtZoom[zoomIndexOf (drawnScale())] = sizeOf (getLocalBounds());
    uiScale = newScale;
    storeSetting (LayoutKeys::uiScale, (double) uiScale);

    // drawnScale now speaks for the new zoom. A zoom that has no size remembered keeps the present
    // one, within the new limits.
    const auto remembered = sizeAtZoom[zoomIndexOf (drawnScale())];
    applyUiScale (remembered.x > 0 ? remembered : sizeOf (getLocalBounds()));
}

void ThudmeshAudioProcessorEditor::setSizeWithinLimits (int width, int height)
{
    // setSize does not consult the constrainer, so the limits are applied by hand. They are those
    // of the last limitSizeTo, which both callers run just before.
    const auto& limits = *getConstrainer();
    setSize (std::clamp (width, limits.getMinimumWidth(), limits.getMaximumWidth()),
             std::clamp (height, limits.getMinimumHeight(), limits.getMaximumHeight()));
}

void ThudmeshAudioProcessorEditor::toggleFitToScreen()
{
    // Flipped first, because both helpers read it as the state to bring about.
    fittedToScreen = ! fittedToScreen;
    fitButton.setButtonText (fittedToScreen ? "Restore" : "Fit to Screen");

    if (auto* window = dynamic_cast<juce::DocumentWindow*> (getTopLevelComponent()))
        fitOwnWindow (*window);
    else
        fitHostWindow();
}

void ThudmeshAudioProcessorEditor::fitOwnWindow (juce::DocumentWindow& window)
{
    const auto border = window.getContentComponentBorder();

    if (! fittedToScreen)
    {
        // These are the bounds of the whole window, so the border is taken off to get the editor's
        // size. fitHostWindow keeps the editor's local bounds in the same field and adds no
        // border.
        const auto bounds = boundsBeforeFit.isEmpty() ? unfittedWindowBounds : boundsBeforeFit;
        setSize (bounds.getWidth() - border.getLeftAndRight(), bounds.getHeight() - border.getTopAndBottom());
        window.setTopLeftPosition (bounds.getPosition());
        return;
    }

    boundsBeforeFit = window.getBounds();

    if (const auto area = userAreaAround (window); ! area.isEmpty())
    {
        // The window's border has to fit on the display too, so the editor gets what is left
        // inside it.
        const Size room (area.getWidth() - border.getLeftAndRight(), area.getHeight() - border.getTopAndBottom());
        limitSizeTo (room);
        setSizeWithinLimits (room.x, room.y);
        window.setTopLeftPosition (area.getPosition());
    }
}

void ThudmeshAudioProcessorEditor::fitHostWindow()
{
    if (! fittedToScreen)
    {
        // Width and height fall back separately, each when nothing above 0 was saved.
        const auto savedOr = [] (int saved, int fallback) { return saved > 0 ? saved : fallback; };
        setSize (savedOr (boundsBeforeFit.getWidth(), unfittedSize.getWidth()),
                 savedOr (boundsBeforeFit.getHeight(), unfittedSize.getHeight()));
        return;
    }

    // The host's window cannot be moved from here: unless the host moves it, it fills the display from where it stands.
    boundsBeforeFit = getLocalBounds();
    const auto room = roomOnScreen();
    limitSizeTo (room);
    const auto size = smaller (largestFittedSize, room);
    setSizeWithinLimits (size.x, size.y);
}

//==============================================================================
void ThudmeshAudioProcessorEditor::togglePanel (bool CollapsedPanels::*panel)
{
    auto toggled = collapsed;
    toggled.*panel = ! (toggled.*panel);
    setCollapsedPanels (toggled);
}

// The toggles and the button for all panels both end here, so the stored state, the button texts
// and the layout change together. resized comes last, when collapsed already holds the new state.
void ThudmeshAudioProcessorEditor::setCollapsedPanels (CollapsedPanels newState)
{
    collapsed = newState;
    storeSetting (LayoutKeys::paletteCollapsed, collapsed.palette);
    storeSetting (LayoutKeys::rightPanelCollapsed, collapsed.output);
    storeSetting (LayoutKeys::modPanelCollapsed, collapsed.modulation);
    updatePanelsButtonText();
    resized();
}

void ThudmeshAudioProcessorEditor::updatePanelsButtonText()
{
    hidePanelsButton.setButtonText (collapsed.all() ? "Show Panels" : "Hide Panels");
    // The arrow shows which way a click moves the panel's edge: an open palette shows < because it
    // folds to the left.
    paletteToggle.setButtonText (collapsed.palette ? ">" : "<");
    outputToggle.setButtonText (collapsed.output ? "<" : ">");
    modulationToggle.setButtonText (collapsed.modulation ? "^" : "v");
}

} // namespace Thudmesh
