/*
 * Puts the window together and keeps it up to date. All controls sit in zoomRoot, which is laid
 * out in content units and scaled as a whole, so resized() is the one place that turns the
 * window's bounds into a layout. A slow timer polls for what sends no message here: the display's
 * zooms, the update check and the number of modules. Undo, redo and the dialogs are reached
 * through the header's buttons, and undo and redo also through the keyboard.
 */
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

#include "model/LayoutKeys.h"
#include "ui/common/DisplayConnection.h"
#include "ui/shell/HeaderPainting.h"
#include "ui/shell/InfoDialogs.h"
#include "ui/shell/Logo.h"
#include "ui/shell/MachineSettings.h"

namespace Thudmesh
{

namespace
{
constexpr int timerHz = 2;

int countModules (const LiveParameters& params)
{
    int count = 0;

    for (int slot = 0; slot < numSlots; ++slot)
        count += params.moduleTypeOf (slot).isEmpty() ? 0 : 1;

    return count;
}
} // namespace

// Defined here so that the processor needs no header of the user interface.
juce::AudioProcessorEditor* ThudmeshAudioProcessor::createEditor()
{
    return new ThudmeshAudioProcessorEditor (*this);
}

ThudmeshAudioProcessorEditor::ThudmeshAudioProcessorEditor (ThudmeshAudioProcessor& processorToEdit)
    : AudioProcessorEditor (processorToEdit), plugin (processorToEdit), headerLogo (createLogo())
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    zoomRoot.setOpaque (true);
    // The hook reads the members when it paints, so a change of layout or count needs only a
    // repaint.
    zoomRoot.paintHook = [this] (juce::Graphics& g) { paintHeader (g, layout, lastModuleCount); };
    addAndMakeVisible (zoomRoot);

    addPanels();
    addHeader();
    addViewControls();
    addOverlays();
    wirePalette();
    wireModuleEditors();
    wirePresets();

    restoreSize();
    startTimerHz (timerHz);
}

ThudmeshAudioProcessorEditor::~ThudmeshAudioProcessorEditor()
{
    stopTimer();

    // A view that repaints as its children go would otherwise ask the overlays, which are gone by then.
    for (auto* view : getHeldViews())
        view->setCachedComponentImage (nullptr);

    storeSetting (LayoutKeys::editorWidth, getWidth());
    storeSetting (LayoutKeys::editorHeight, getHeight());
    letGoOfTheDisplayOnceNoWindowIsLeft();
}

void ThudmeshAudioProcessorEditor::addControl (juce::Component& control, const juce::String& componentId)
{
    control.setComponentID (componentId);
    // The control keeps a plain pointer. lookAndFeel is declared before the controls in the class
    // and so is destroyed after them.
    control.setLookAndFeel (&lookAndFeel);
    zoomRoot.addAndMakeVisible (control);
}

void ThudmeshAudioProcessorEditor::addHeader()
{
    headerLogoComponent.setImage (headerLogo);
    zoomRoot.addAndMakeVisible (headerLogoComponent);

    addControl (presetControls, "presetControls");
    addControl (undoButton, "undoButton");
    addControl (redoButton, "redoButton");
    addControl (updateButton, "updateButton");
    addControl (helpButton, "helpButton");

    // addControl has just made the button visible; it stays hidden until followUpdateCheck finds
    // an update.
    updateButton.setVisible (false);
    updateButton.setColour (juce::TextButton::buttonColourId, ThemeColours::accentOrange.withAlpha (0.9f));
    updateButton.setColour (juce::TextButton::textColourOffId, white());

    undoButton.onClick = [this] { plugin.undo(); };
    redoButton.onClick = [this] { plugin.redo(); };
    updateButton.onClick = [this] { showUpdateDialog(); };
    // Engines are counted at the click, since the count is 0 until the editor is in a window.
    helpButton.onClick = [this] { showHelpDialog (*this, headerLogo, countRenderingEngines (*this)); };
}

void ThudmeshAudioProcessorEditor::paint (juce::Graphics& g)
{
    // The editor is opaque and must fill all of itself; this shows wherever zoomRoot does not
    // reach.
    g.fillAll (ThemeColours::background);
}

void ThudmeshAudioProcessorEditor::resized()
{
    // Remembered so that timerCallback can tell whether the bounds have changed since the last
    // layout.
    laidOutBounds = getLocalBounds();
    layout = EditorLayout (laidOutBounds, drawnScale(), collapsed, headerLogo.getBounds());

    // This changes the layout, so it has to come before any of its areas are used.
    if (updateButton.isVisible())
        layout.makeRoomForUpdateButton();

    // The bounds are in content units and the transform scales them to the window. The children
    // below are placed in the same units and need no scaling of their own.
    zoomRoot.setBounds (layout.content);
    zoomRoot.setTransform (juce::AffineTransform::scale (layout.scale));

    headerLogoComponent.setBounds (layout.logo);
    presetControls.setBounds (layout.presetControls);
    undoButton.setBounds (layout.undoButton);
    redoButton.setBounds (layout.redoButton);
    hidePanelsButton.setBounds (layout.hidePanelsButton);
    fitButton.setBounds (layout.fitButton);
    zoomBox.setBounds (layout.zoomBox);
    updateButton.setBounds (layout.updateButton);
    helpButton.setBounds (layout.helpButton);

    paletteToggle.setBounds (layout.paletteToggle);
    outputToggle.setBounds (layout.outputToggle);
    modulationToggle.setBounds (layout.modulationToggle);

    placePanels();

    for (auto* overlay : getOverlays())
        overlay->setBounds (layout.overlays);
}

bool ThudmeshAudioProcessorEditor::keyPressed (const juce::KeyPress& key)
{
    // Where a dialog's window took the focus along, the desktop may hand it back to the editor rather than to the
    // overlay that had it, and Escape must still close that overlay.
    if (key == juce::KeyPress (juce::KeyPress::escapeKey))
    {
        // With no overlay open, Escape is reported as unused and can go on to the parent.
        auto* overlay = OverlayPanel::frontmostOpen (&zoomRoot);
        return overlay != nullptr && overlay->keyPressed (key);
    }

    const auto letter = juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode());

    // Other keys are left to the parent. Command with Z undoes; with Shift and Z, or with Y, it
    // redoes.
    if (! key.getModifiers().isCommandDown() || (letter != 'Z' && letter != 'Y'))
        return false;

    if (letter == 'Z' && ! key.getModifiers().isShiftDown())
        plugin.undo();
    else
        plugin.redo();

    return true;
}

void ThudmeshAudioProcessorEditor::parentHierarchyChanged()
{
    // An engine belongs to the window's peer, which does not exist while the editor is being
    // constructed. Without a peer this call does nothing.
    applyRendererSetting (*this);
}

// Runs twice a second. A changed zoom goes through applyUiScale; otherwise the editor is laid out
// again only if its bounds differ from those last laid out.
void ThudmeshAudioProcessorEditor::timerCallback()
{
    // On another display another set of zooms fits.
    if (offerZooms())
        applyUiScale ({ getWidth(), getHeight() });
    else if (laidOutBounds != getLocalBounds())
        resized();

    plugin.finishUndoTransaction();
    followUpdateCheck();

    // The exchange stores the new count before the repaint that draws it, and yields the old one
    // to compare: going from 3 to 4 repaints, staying at 4 does not. The area is in content units,
    // hence zoomRoot.
    if (const auto count = countModules (plugin.params); std::exchange (lastModuleCount, count) != count)
        zoomRoot.repaint (layout.moduleCountArea);
}

void ThudmeshAudioProcessorEditor::followUpdateCheck()
{
    const auto& info = *plugin.updateInfo;

    if (updateButton.isVisible() != info.updateAvailable)
    {
        // Visibility is set first, because resized() makes room in the header only for a visible
        // button.
        updateButton.setVisible (info.updateAvailable);
        resized();
        repaint();
    }

    // The exchange is reached only once the check is done and has found an update, so the flag is
    // not used up earlier. The dialog opens by itself once per editor; after that it takes the
    // button.
    if (info.updateAvailable && info.done && ! std::exchange (updateDialogShown, true))
        showUpdateDialog();
}

void ThudmeshAudioProcessorEditor::showUpdateDialog()
{
    // The qualifier is needed because this member hides the free function of the same name. After
    // a skip the callback removes the button at once instead of at the next tick.
    Thudmesh::showUpdateDialog (*this, plugin.updateInfo, [this] { followUpdateCheck(); });
}

} // namespace Thudmesh
