/*
 * Passes a file drop on to a child window by playing the source side of the XDND protocol over a
 * separate X connection. A drop finds the target, takes the selection and sends enter and position
 * messages; the rest happens as events arrive through the message loop. The target's status leads
 * to a drop or leave message, and its selection request is answered with the list of addresses.
 * Target, list and waiting flag therefore outlive the call to drop. On other systems the relay
 * reports that it is not working and ignores drops.
 */
#include "tools/host/FileDropRelay.h"

#if JUCE_LINUX
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <span>
#endif

namespace Thudmesh::Host
{
#if JUCE_LINUX
namespace
{
// The highest XDND version offered; a target that announces a lower one is addressed with its own.
constexpr long protocolVersion = 5;
} // namespace

/** A client of the X server of its own, which acts as the source of each drop. */
class FileDropRelay::Connection
{
public:
    Connection()
    {
        if (display == nullptr)
            return;

        // This window is never shown. It gives the source an identity that targets can reply to
        // and that can own the selection.
        source = XCreateWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0,
                                nullptr);
        juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (display), [this] (int) { readEvents(); });
    }

    ~Connection()
    {
        if (display == nullptr)
            return;

        // The callback holds a pointer to this object and reads from the display, so it goes
        // before either does.
        juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (display));
        XDestroyWindow (display, source);
        XCloseDisplay (display);
    }

    bool isOpen() const { return display != nullptr; }

    void drop (::Window top, juce::Point<int> rootPosition, const juce::StringArray& files)
    {
        if (display == nullptr)
            return;

        target = findDropTarget (top);

        if (target == None)
            return;

        juce::StringArray addresses;

        for (const auto& file : files)
            addresses.add (juce::URL (juce::File (file)).toString (false));

        // The text/uri-list format ends each address with a carriage return and line feed, the
        // last one included.
        uriList = addresses.joinIntoString ("\r\n") + "\r\n";
        awaitingStatus = true;
        // Ownership is taken before the target hears of the drag, so that its request for the data
        // finds this window as the owner.
        XSetSelectionOwner (display, atom ("XdndSelection"), source, CurrentTime);

        // The version sits in the top byte, so 5 becomes 0x05000000. The lowest bit stays clear,
        // which says that the types are all in this message and no longer list has to be fetched.
        send ("XdndEnter", { (long) source, std::min (acceptedVersion (target), protocolVersion) << 24,
                             (long) atom ("text/uri-list") });
        // Packs x into the upper 16 bits and y into the lower: 300, 200 becomes 300 * 65536 + 200
        // = 19661000. The mask stops a negative y from overwriting x.
        send ("XdndPosition", { (long) source, 0, (long) rootPosition.x << 16 | (rootPosition.y & 0xffff), CurrentTime,
                                (long) atom ("XdndActionCopy") });
        // Flushes the messages and handles events that Xlib has already read from the socket, for
        // which the file descriptor callback would not fire again.
        readEvents();
    }

private:
    Atom atom (const char* name) const { return XInternAtom (display, name, False); }

    void send (const char* type, std::initializer_list<long> data) const
    {
        // Zeroed first, so data items that the caller leaves out are sent as 0. The message has
        // room for five.
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = atom (type);
        event.xclient.format = 32;
        std::copy (data.begin(), data.end(), event.xclient.data.l);
        XSendEvent (display, target, False, NoEventMask, &event);
    }

    /** The first window below the top, depth first, that says it takes drops. */
    ::Window findDropTarget (::Window parent) const
    {
        ::Window root = None, grandparent = None, *children = nullptr;
        unsigned int count = 0;

        if (XQueryTree (display, parent, &root, &grandparent, &children, &count) == 0)
            return None;

        const std::unique_ptr<::Window, int (*) (void*)> owned (children, XFree);

        // A child that takes no drops is searched in turn before its next sibling. The top window
        // itself is not tested, so the search cannot return it.
        for (const auto child : std::span (children, count))
            if (const auto found = acceptedVersion (child) > 0 ? child : findDropTarget (child); found != None)
                return found;

        return None;
    }

    long acceptedVersion (::Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;

        if (XGetWindowProperty (display, window, atom ("XdndAware"), 0, 1, False, XA_ATOM, &type, &format, &count,
                                &remaining, &data)
            != Success)
            return 0;

        const std::unique_ptr<unsigned char, int (*) (void*)> owned (data, XFree);
        // Xlib hands over 32-bit property items as longs, whatever the size of a long, hence the
        // cast. A window without the property yields type None and so version 0, meaning that it
        // takes no drops.
        return type == XA_ATOM && format == 32 && count == 1 ? *reinterpret_cast<long*> (data) : 0;
    }

    void readEvents()
    {
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);

            if (event.type == SelectionRequest)
                answer (event.xselectionrequest);
            else if (event.type == ClientMessage && event.xclient.message_type == atom ("XdndStatus"))
                finish ((event.xclient.data.l[1] & 1) != 0);
        }

        XFlush (display);
    }

    // Acts on the first status after a drop only, since a target may send several. The user has
    // already let go of the files, so acceptance leads straight to the drop message.
    void finish (bool accepted)
    {
        if (! std::exchange (awaitingStatus, false))
            return;

        if (accepted)
            send ("XdndDrop", { (long) source, 0, CurrentTime });
        else
            send ("XdndLeave", { (long) source });
    }

    void answer (const XSelectionRequestEvent& request) const
    {
        XEvent reply {};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        // None tells the requestor that it was refused. It is replaced only once the list has been
        // stored in the requested property.
        reply.xselection.property = None;

        if (request.selection == atom ("XdndSelection") && request.target == atom ("text/uri-list"))
        {
            XChangeProperty (display, request.requestor, request.property, request.target, 8, PropModeReplace,
                             reinterpret_cast<const unsigned char*> (uriList.toRawUTF8()),
                             (int) uriList.getNumBytesAsUTF8());
            reply.xselection.property = request.property;
        }

        XSendEvent (display, request.requestor, False, NoEventMask, &reply);
    }

    // Null when no X server can be reached; the constructor, the destructor and drop then return
    // early.
    Display* const display = XOpenDisplay (nullptr);
    ::Window source = None, target = None;
    juce::String uriList;
    bool awaitingStatus = false;
};

FileDropRelay::FileDropRelay() : connection (std::make_unique<Connection>()) {}

FileDropRelay::~FileDropRelay() = default;

bool FileDropRelay::isWorking() const
{
    return connection->isOpen();
}

void FileDropRelay::drop (const juce::Component& window, juce::Point<int> screenPosition,
                          const juce::StringArray& files)
{
    // X root coordinates are physical pixels, so the logical position is converted for displays
    // with a scale factor.
    const auto physical = juce::Desktop::getInstance().getDisplays().logicalToPhysical (screenPosition.toFloat());
    connection->drop ((::Window) window.getWindowHandle(), physical.roundToInt(), files);
}
#else
// An empty but complete type, which the unique_ptr needs in order to compile its destructor. The
// pointer itself stays null here.
class FileDropRelay::Connection
{};

FileDropRelay::FileDropRelay() = default;

FileDropRelay::~FileDropRelay() = default;

bool FileDropRelay::isWorking() const
{
    return false;
}

void FileDropRelay::drop (const juce::Component&, juce::Point<int>, const juce::StringArray&) {}
#endif
} // namespace Thudmesh::Host
