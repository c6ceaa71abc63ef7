#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** Runs the message loop for a while, so that timers fire and asynchronous calls arrive. */
void pumpMessages (int milliseconds = 20);

/** Runs the message loop until the condition holds. Returns false if it still does not after the timeout. */
bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 30000);

/** Runs the message loop until every timer that is due within the time has had its turn, however late a busy
    machine makes them. */
void pumpPastTimersDueWithin (int milliseconds);

/** Every descendant of a type, parents before their children, hidden ones included. */
template <typename Type>
std::vector<Type*> findAll (juce::Component& root)
{
    std::vector<Type*> found;

    for (auto* child : root.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child))
            found.push_back (match);

        const auto below = findAll<Type> (*child);
        found.insert (found.end(), below.begin(), below.end());
    }

    return found;
}

/** The first descendant of a type that passes the test, or null. */
template <typename Type, typename Predicate>
Type* findChild (juce::Component& root, Predicate matches)
{
    for (auto* candidate : findAll<Type> (root))
        if (matches (*candidate))
            return candidate;

    return nullptr;
}

template <typename Type>
Type* findChild (juce::Component& root)
{
    return findChild<Type> (root, [] (Type&) { return true; });
}

/** What a button, label, box or text editor shows; for anything else its name. */
juce::String textOf (const juce::Component&);

template <typename Type = juce::Button>
Type* findByText (juce::Component& root, const juce::String& text)
{
    return findChild<Type> (root, [&] (Type& candidate) { return textOf (candidate) == text; });
}

/** Picks an item from the list that a click on a box has opened; false if no such item shows. */
bool chooseMenuItem (const juce::String& text);

juce::Image snapshotOf (juce::Component&, float scale = 1.0f);

/** Writes <name>.png into the folder named by THUDMESH_SCREENSHOTS; does nothing while that is unset. */
void saveScreenshot (juce::Component&, const juce::String& name, float scale = 1.0f);

/** A point given in a component's own coordinates, or its centre. */
struct Spot
{
    Spot (const juce::Component& c) : Spot (c, c.getLocalBounds().getCentre()) {}
    Spot (const juce::Component& c, int x, int y) : Spot (c, juce::Point (x, y)) {}
    Spot (const juce::Component& c, juce::Point<int> p) : Spot (c, p.toFloat()) {}
    Spot (const juce::Component& c, juce::Point<float> p) : onScreen (c.localPointToGlobal (p)) {}

    /** Moved by screen pixels. */
    Spot moved (int dx, int dy) const
    {
        auto other = *this;
        other.onScreen += juce::Point (dx, dy).toFloat();
        return other;
    }

    juce::Point<float> onScreen;
};

/** Shows a component in a desktop window, as a host would, and plays the user. Events enter through the window's
    peer, so hit tests, listeners, click counts, focus and drag-and-drop all work as they do in use.

        TestWindow window (panel);
        window.drag ({ panel, 10, 10 }, { panel, 40, 10 }, TestWindow::shift);
        window.click (*findByText (panel, "Undo"));

    Declare it after the component. It is a drag-and-drop container, for components that expect one above them. */
class TestWindow final : public juce::Component, public juce::DragAndDropContainer
{
public:
    /** Flags to combine with |. A press without `right` or `middle` uses the left button. */
    using Modifiers = int;
    static constexpr Modifiers shift = juce::ModifierKeys::shiftModifier;
    static constexpr Modifiers ctrl = juce::ModifierKeys::ctrlModifier;
    static constexpr Modifiers alt = juce::ModifierKeys::altModifier;
    static constexpr Modifiers right = juce::ModifierKeys::rightButtonModifier;
    static constexpr Modifiers middle = juce::ModifierKeys::middleButtonModifier;

    /** Takes the content's size, and follows it. */
    explicit TestWindow (juce::Component& content);
    ~TestWindow() override;

    void move (Spot, Modifiers = 0);
    void moveAway();

    /** The steps of a gesture. `dragTo` keeps the keys of the press unless it is given others. */
    void press (Spot, Modifiers = 0);
    void dragTo (Spot, std::optional<Modifiers> keys = {});
    void release();

    /** Separate calls never add up to a double click; pass a count for that. */
    void click (Spot, Modifiers = 0, int count = 1);
    void doubleClick (Spot spot, Modifiers modifiers = 0) { click (spot, modifiers, 2); }
    void tripleClick (Spot spot, Modifiers modifiers = 0) { click (spot, modifiers, 3); }
    void rightClick (Spot spot) { click (spot, right); }

    /** Press, a few moves along the line, release. */
    void drag (Spot from, Spot to, Modifiers = 0);

    void wheel (Spot, float deltaY, Modifiers = 0);
    void wheel (Spot, const juce::MouseWheelDetails&, Modifiers = 0);

    /** Goes to the dialog or menu in front, else to the focused component. Returns whether the key was used. */
    bool pressKey (int keyCode, Modifiers = 0);
    void type (const juce::String& text);

    /** Drags a description in from a source that does not exist in this window. `release` drops it. */
    void dragItemTo (const juce::var& description, Spot);
    void dropItem (const juce::var& description, Spot);

    /** Files from the desktop. Returns whether a component took them. */
    bool dropFiles (const juce::StringArray& paths, Spot);

private:
    struct PointerGrab;

    void childBoundsChanged (juce::Component*) override;
    void send (juce::Point<float> screenPosition, Modifiers);
    bool send (const juce::KeyPress&);

    std::unique_ptr<PointerGrab> pointerGrab;
    juce::Component itemSource;
    juce::Point<float> pointer;
    Modifiers held = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TestWindow)
};

} // namespace Thudmesh
