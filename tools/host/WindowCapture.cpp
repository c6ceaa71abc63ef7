/*
 * Copies a native window's pixels into an image, on Linux through Xlib and elsewhere through
 * JUCE's own snapshot.
 */
#include "tools/host/WindowCapture.h"

#if JUCE_LINUX
#include <X11/Xutil.h>
#endif

namespace Thudmesh::Host
{
#if JUCE_LINUX
// The image from the framework's own snapshot reads an uninitialised flag when it is freed.
juce::Image captureWindow (const juce::Component& window)
{
    // A connection of its own, closed on whichever return is taken.
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    const auto handle = reinterpret_cast<::Window> (window.getWindowHandle());
    XWindowAttributes size;

    // A failed call, here or below, gives a null image, which callers can test for.
    if (display == nullptr || XGetWindowAttributes (display.get(), handle, &size) == 0)
        return {};

    auto* shown =
        XGetImage (display.get(), handle, 0, 0, (unsigned) size.width, (unsigned) size.height, AllPlanes, ZPixmap);

    if (shown == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, size.width, size.height, false);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    // Read as ARGB, a pixel whose top byte is empty would count as transparent, so the alpha is
    // set to full.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            pixels.setPixelColour (x, y, juce::Colour ((juce::uint32) XGetPixel (shown, x, y)).withAlpha (1.0f));

    XDestroyImage (shown);
    return image;
}
#else
juce::Image captureWindow (const juce::Component& window)
{
    return juce::createSnapshotOfNativeWindow (window.getWindowHandle());
}
#endif
} // namespace Thudmesh::Host
