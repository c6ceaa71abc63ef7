#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh::Host
{
/** Hands files dropped on a window on to the plug-in's own window inside it.

    On X a file manager drops on the top-level window alone, so the plug-in, which draws into a child window of its
    own, never sees the drop. This drops the files again, by the X drag-and-drop protocol, on the first window below
    the top that takes drops. Elsewhere the window system finds the plug-in's window by itself, and this does nothing.
*/
class FileDropRelay
{
public:
    FileDropRelay();
    ~FileDropRelay();

    /** False where the window system needs no help, or this could not reach it. */
    bool isWorking() const;

    /** At a point of the screen, in the framework's logical pixels. */
    void drop (const juce::Component& window, juce::Point<int> screenPosition, const juce::StringArray& files);

private:
    class Connection;
    std::unique_ptr<Connection> connection;
};
} // namespace Thudmesh::Host
