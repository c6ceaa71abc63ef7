/*
 * Opens a plug-in's editor in a native desktop window and keeps window and frame within the
 * display's work area. Three events lead to keepOnWorkArea: construction, a short run of timer
 * ticks while the frame size is unknown, and an asynchronous update after the content changes its
 * bounds. Dropped files go on to the relay, and screenshots are captured from the window and saved
 * as PNG.
 */
#include "tools/host/EditorWindow.h"

#include "tools/host/HostError.h"
#include "tools/host/WindowCapture.h"

namespace Thudmesh::Host
{
namespace
{
// A window manager tells the size of its frame some time after the window appears, if it has one.
constexpr int frameWatchMs = 100, frameWatchTicks = 30;

void tellPlugInTheWindowStaysOnScreen()
{
#if JUCE_WINDOWS
    _putenv_s ("THUDMESH_HOST_KEEPS_WINDOW_ON_SCREEN", "1");
#else
    setenv ("THUDMESH_HOST_KEEPS_WINDOW_ON_SCREEN", "1", 1);
#endif
}
} // namespace

EditorWindow::EditorWindow (juce::AudioProcessor& plugin)
    : DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
{
    // Comes before the editor is created, so that the variable is already set while the plug-in
    // builds it.
    tellPlugInTheWindowStaysOnScreen();
    auto* editor = plugin.createEditorAndMakeActive();

    if (editor == nullptr)
        throw HostError ("the plug-in did not open its editor");

    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);
    setResizable (editor->isResizable(), false);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
    keepOnWorkArea();
    startTimer (frameWatchMs);
}

void EditorWindow::timerCallback()
{
    keepOnWorkArea();

    // Watching ends when the window has no peer, when the frame size is known, or after 30 ticks
    // of 100 ms, about three seconds.
    if (getPeer() == nullptr || getPeer()->getFrameSizeIfPresent() || ++framelessTicks >= frameWatchTicks)
        stopTimer();
}

void EditorWindow::childBoundsChanged (juce::Component* child)
{
    DocumentWindow::childBoundsChanged (child);

    // Once the plug-in's request to resize is over: a size set inside it would not reach the plug-in.
    triggerAsyncUpdate();
}

void EditorWindow::keepOnWorkArea()
{
    const auto* peer = getPeer();
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds());

    // The exchange stands last so that a missing peer or display returns without setting the flag,
    // which would otherwise block every later call. A nested call finds it set and returns.
    if (peer == nullptr || display == nullptr || std::exchange (keepingOnWorkArea, true))
        return;

    const auto knownFrame = peer->getFrameSizeIfPresent();
    const auto frame = knownFrame ? *knownFrame : juce::BorderSize<int>();
    const auto area = display->userBounds.toNearestInt();
    // A window 1000 wide with 5 of frame on each side, on an area 900 wide, is 110 over, and the
    // content loses that much. A negative excess never enlarges it.
    const auto overWidth = getWidth() + frame.getLeftAndRight() - area.getWidth();
    const auto overHeight = getHeight() + frame.getTopAndBottom() - area.getHeight();

    if (auto* content = getContentComponent(); content != nullptr && (overWidth > 0 || overHeight > 0))
        content->setSize (content->getWidth() - std::max (overWidth, 0),
                          content->getHeight() - std::max (overHeight, 0));

    // The position is constrained with the frame included, then moved back inside it: an outer
    // corner at 0, 0 under a title bar 30 high puts the window itself at y 30.
    const auto outer = frame.addedTo (getBounds());
    setTopLeftPosition (outer.constrainedWithin (area).getPosition() + juce::Point (frame.getLeft(), frame.getTop()));
    keepingOnWorkArea = false;
}

void EditorWindow::filesDropped (const juce::StringArray& files, int x, int y)
{
    dropRelay.drop (*this, localPointToGlobal (juce::Point { x, y }), files);
}

void EditorWindow::saveScreenshot (const juce::File& png)
{
    const auto image = captureWindow (*this);
    juce::MemoryOutputStream data;

    // The PNG is encoded in memory first, so a failed capture or encoding leaves an existing file
    // as it was.
    if (png.isDirectory() || ! image.isValid() || ! juce::PNGImageFormat().writeImageToStream (image, data)
        || ! png.replaceWithData (data.getData(), data.getDataSize()))
        throw HostError ("cannot write " + png.getFullPathName());
}
} // namespace Thudmesh::Host
