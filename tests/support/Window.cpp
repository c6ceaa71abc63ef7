/*
 * Turns calls such as `click` or `drag` into mouse and key events and hands them to the window's
 * own peer. Mouse gestures are built from `press`, `dragTo` and `release`, which end in one
 * private `send`; that moves the real pointer, updates the global modifier state and delivers the
 * event. `held` remembers the buttons and keys between steps, and a shared clock stamps each mouse
 * event.
 */
#include "tests/support/Window.h"

namespace Thudmesh
{

namespace
{
constexpr int buttonFlags = juce::ModifierKeys::allMouseButtonModifiers;
constexpr int margin = 8; // of the window from the screen's corner, so that the pointer can leave it
constexpr auto mouse = juce::MouseInputSource::InputSourceType::mouse;

/** Events carry a time of their own, so a slow machine cannot split a double click. */
juce::int64 eventClockMs = 0;

// Leaves at least two seconds before the next gesture, so its press cannot join the last click.
// Taking the maximum keeps the clock from running backwards: at 10000 with real time 9000, it goes
// on to 12000.
void beginGesture()
{
    eventClockMs = std::max (eventClockMs, juce::Time::currentTimeMillis()) + 2000;
}

// The base gives access to the static hook set below; no object of this type is made.
struct KeyState : juce::ComponentPeer
{
    /** Also answers the framework's real-time query, which would otherwise see no key or button down. */
    static void set (int flags)
    {
        juce::ModifierKeys::currentModifiers = flags;
        getNativeRealtimeModifiers = [] { return juce::ModifierKeys::currentModifiers; };
    }
};

// Adds the left button only if no button is named: `shift` becomes shift and left, while `right`
// stays as it is.
int withButton (int flags)
{
    return (flags & buttonFlags) != 0 ? flags : flags | juce::ModifierKeys::leftButtonModifier;
}
} // namespace

/** The real pointer follows the played one, because the framework asks where it is. A grab from a second X connection
    keeps the events of those moves away from the window. */
struct TestWindow::PointerGrab
{
#if JUCE_LINUX
    PointerGrab()
    {
        constexpr auto asynchronous = 1;

        if (display != nullptr)
            call<int> ("XGrabPointer", display, call<unsigned long> ("XDefaultRootWindow", display), 0, 0u,
                       asynchronous, asynchronous, 0ul, 0ul, 0ul);
    }

    ~PointerGrab()
    {
        if (display != nullptr)
            call<int> ("XCloseDisplay", display);
    }

    // Nothing checks the signature behind the name, so the argument types must match the C
    // function exactly. That is why the grab passes `0u` for the event mask and `0ul` for the
    // window, cursor and time.
    template <typename Result, typename... Args>
    Result call (const char* name, Args... args)
    {
        return reinterpret_cast<Result (*) (Args...)> (xlib.getFunction (name)) (args...);
    }

    juce::DynamicLibrary xlib { "libX11.so.6" };
    // Needs `xlib`, so it must stay below it. If no display opens this is null, and no grab is
    // made.
    void* display = call<void*, const char*> ("XOpenDisplay", nullptr);
#endif
};

TestWindow::TestWindow (juce::Component& content)
{
    juce::Desktop::getInstance().getDisplays(); // the framework must be the first to open the display
    pointerGrab = std::make_unique<PointerGrab>();

    // The content goes in first because `childBoundsChanged` knows it by index 0. The item source
    // stays hidden until a drag needs it.
    addAndMakeVisible (content);
    addChildComponent (itemSource);
    itemSource.setSize (2, 2);

    content.setTopLeftPosition (0, 0);
    setBounds (content.getBoundsInParent().withPosition (margin, margin));
    addToDesktop (0);
    setVisible (true);
    toFront (true);

    // Focus may arrive late or be refused at first, so every round asks again. After a second the
    // window carries on without it.
    pumpUntil ([this] { return getPeer()->grabFocus(), getPeer()->isFocused(); }, 1000);
    pumpMessages (1);

    // Focus that a child of the content already holds is left there.
    if (content.getWantsKeyboardFocus() && ! content.hasKeyboardFocus (true))
        content.grabKeyboardFocus();
}

// A button still down is released while the content is attached, so its drag comes to an end. The
// content is only detached, as the caller owns it.
TestWindow::~TestWindow()
{
    if (held != 0)
        release();

    moveAway();
    removeAllChildren();
    removeFromDesktop();
}

void TestWindow::childBoundsChanged (juce::Component* child)
{
    if (getIndexOfChildComponent (child) == 0)
        setSize (child->getBoundsInParent().getWidth(), child->getBoundsInParent().getHeight());
}

// The pointer and the global modifiers are set before the event is delivered, since handlers may
// ask for either.
void TestWindow::send (juce::Point<float> screenPosition, Modifiers modifiers)
{
    pointer = screenPosition;
    held = modifiers;

    juce::Desktop::getInstance().getMainMouseSource().setScreenPosition (pointer);
    KeyState::set (modifiers);
    getPeer()->handleMouseEvent (mouse, getLocalPoint (nullptr, pointer), modifiers,
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 ++eventClockMs);
}

void TestWindow::move (Spot spot, Modifiers keys)
{
    send (spot.onScreen, keys & ~buttonFlags);
}

void TestWindow::moveAway()
{
    // The screen's corner lies outside the window, thanks to `margin`.
    send ({}, 0);
}

// The move without a button comes first, so the component has the pointer over it before the
// button goes down.
void TestWindow::press (Spot spot, Modifiers modifiers)
{
    beginGesture();
    move (spot, modifiers);
    send (spot.onScreen, withButton (modifiers));
}

// New keys replace the old ones but leave the button down: left and shift, given `alt`, becomes
// left and alt.
void TestWindow::dragTo (Spot spot, std::optional<Modifiers> keys)
{
    send (spot.onScreen, keys ? (held & buttonFlags) | *keys : held);
}

void TestWindow::release()
{
    send (pointer, held & ~buttonFlags);
    KeyState::set (held = 0);
}

// Only the first press starts a new gesture. The others follow within milliseconds on the event
// clock, which makes them count as a double or triple click.
void TestWindow::click (Spot spot, Modifiers modifiers, int count)
{
    press (spot, modifiers);
    release();

    while (--count > 0)
    {
        send (spot.onScreen, withButton (modifiers));
        release();
    }
}

void TestWindow::drag (Spot from, Spot to, Modifiers modifiers)
{
    press (from, modifiers);

    for (const auto along : { 0.25f, 0.5f, 0.75f })
        send (juce::Line (from.onScreen, to.onScreen).getPointAlongLineProportionally (along), held);

    dragTo (to);
    release();
}

void TestWindow::wheel (Spot spot, float deltaY, Modifiers keys)
{
    wheel (spot, { 0.0f, deltaY, false, false, false }, keys);
}

void TestWindow::wheel (Spot spot, const juce::MouseWheelDetails& details, Modifiers keys)
{
    const auto before = held;

    send (spot.onScreen, before | keys);
    getPeer()->handleMouseWheel (mouse, getLocalPoint (nullptr, pointer), ++eventClockMs, details);
    KeyState::set (held = before);
}

bool TestWindow::send (const juce::KeyPress& key)
{
    auto* modal = getCurrentlyModalComponent();
    auto* peer = modal != nullptr && modal->getPeer() != nullptr ? modal->getPeer() : getPeer();

    KeyState::set (held | key.getModifiers().getRawFlags());
    const auto used = peer->handleKeyPress (key);
    KeyState::set (held);
    return used;
}

bool TestWindow::pressKey (int keyCode, Modifiers keys)
{
    // With ctrl or alt, or for a code outside 32 to 126, the key carries no character.
    const auto printable = keyCode >= ' ' && keyCode < 127 && (keys & (ctrl | alt)) == 0;
    return send (juce::KeyPress (keyCode, keys, printable ? (juce::juce_wchar) keyCode : 0));
}

void TestWindow::type (const juce::String& text)
{
    for (const auto character : text)
        send (juce::KeyPress (character == '\n' ? juce::KeyPress::returnKey : (int) character, 0, character));
}

void TestWindow::dragItemTo (const juce::var& description, Spot spot)
{
    // With a button already down this only moves on, so repeated calls continue one drag and the
    // description is not read again.
    if ((held & buttonFlags) == 0)
    {
        pumpUntil ([this] { return ! isDragAndDropActive(); }); // the last drag's image lingers for a moment

        itemSource.setVisible (true);
        itemSource.toFront (false);
        press (itemSource);
        startDragging (description, &itemSource);
    }

    dragTo (spot);
}

void TestWindow::dropItem (const juce::var& description, Spot spot)
{
    dragItemTo (description, spot);
    release();
}

bool TestWindow::dropFiles (const juce::StringArray& paths, Spot spot)
{
    const juce::ComponentPeer::DragInfo info { paths, {}, getLocalPoint (nullptr, spot.onScreen).roundToInt() };

    getPeer()->handleDragMove (info);
    const auto taken = getPeer()->handleDragDrop (info);
    pumpMessages(); // the drop itself is delivered as a message
    return taken;
}

} // namespace Thudmesh
