/*
 * Sets up the patch, the canvas and the window that the canvas tests share. PatchFixture gives a
 * fresh processor with shorthands that edit it directly and read it back. CanvasFixture adds a
 * canvas on that processor in a scrolling view, and turns places on cards into Spots for the
 * window to press. ready() goes between the direct edits and the gestures. The PrintTo functions
 * let failed checks show values as text.
 */
#pragma once

#include "tests/support/DialogAnswers.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"
#include "ui/canvas/ModuleCardComponent.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
inline void PrintTo (const Connection& cable, std::ostream* stream)
{
    *stream << cable.src << ':' << cable.port << " -> " << cable.dest << " at " << cable.amount;
}

namespace Answers = Test; // inside a fixture, Test names its base class

using Cables = std::vector<Connection>;
using Point = juce::Point<int>;
using Bounds = juce::Rectangle<int>;

/** A new patch: M1 at (20, 90) and M2 at (276, 90) in a chain from input to output. No window. */
struct PatchFixture : testing::Test
{
    template <typename Type>
    void put (int slot, Type type, Point corner)
    {
        setModule (processor, slot, typeOf (type));
        store (LayoutKeys::x[slot], corner.x);
        store (LayoutKeys::y[slot], corner.y);
    }

    // The null undo manager keeps the change out of the history, so a stored place or flag adds no
    // step.
    void store (const juce::Identifier& key, const juce::var& value) { layout.setProperty (key, value, nullptr); }

    void setCables (const Cables& list)
    {
        // The old cables go first, so that a cable's index is its place in the list.
        while (! cables().empty())
            processor.removeCable (0);

        for (const auto& cable : list)
            processor.addCable (cable.src, cable.dest, cable.amount, cable.port);
    }

    /** Leaves the last slots free. */
    void fillSlots (int numFree = 0)
    {
        for (int slot = 2; slot < numSlots - numFree; ++slot)
            setModule (processor, slot, typeOf (UtilityType::pan));
    }

    void forgetHistory()
    {
        // Closes the open step first, so that later edits begin a new one and do not join what
        // came before.
        processor.beginTransaction ({});
        processor.undoManager.clearUndoHistory();
    }

    /** The names of the steps so far, with commas between. */
    juce::String history()
    {
        processor.beginTransaction ({});
        return processor.getHistoryDescriptions().joinIntoString (",");
    }

    int numSteps()
    {
        processor.beginTransaction ({});
        return processor.getHistoryPosition();
    }

    static juce::File soundFile (const juce::String& name)
    {
        return writeWav (scratchFile (name), monoBuffer ({ 0.25f, 0.5f, -0.5f, 0.0f }));
    }

    Cables cables() const { return processor.getConnections(); }
    // Each call takes a new snapshot from the processor, so the result does not wait for the
    // canvas to refresh.
    PatchSnapshot patch (int group = mainLevel) const { return PatchSnapshot (processor, group); }
    Point cornerOf (int node) const { return patch()[node].bounds.getPosition(); }
    float get (int slot, Param param) const { return params.get ({ slot, param }); }

    // The members below are made from this one, so it must come first.
    ThudmeshAudioProcessor& processor = freshProcessor();
    const LiveParameters& params = processor.params;
    juce::ValueTree layout = processor.layoutTree;
};

/** The same patch on a canvas, in a viewport, in a window. */
struct CanvasFixture : PatchFixture
{
    struct View final : juce::Viewport
    {
        explicit View (juce::Component& content)
        {
            // The false leaves the canvas to the fixture, which holds it as a member; the view
            // must not delete it.
            setViewedComponent (&content, false);
            setSize (1100, 700);
        }
    };

    /** Ends the set-up of a test. */
    void ready()
    {
        forgetHistory();
        canvas.refresh();
    }

    Spot at (int x, int y) const { return { canvas, x, y }; }
    Spot at (Point point) const { return { canvas, point }; }
    // The bounds are looked up on each call, so a Spot taken before a card moves still points at
    // the old place.
    Spot on (int node, int x, int y) const { return at (canvas.getNodeBounds (node).getPosition().translated (x, y)); }

    // Places on a module's card.
    Spot header (int node) const { return on (node, 60, 8); }
    Spot swapButton (int slot) const { return on (slot, 158, 14); }
    Spot bypassButton (int slot) const { return on (slot, 180, 14); }
    Spot lockButton (int slot) const { return on (slot, 202, 14); }
    Spot collapseButton (int slot) const { return on (slot, 224, 14); }
    Spot body (int node) const { return on (node, 30, 31); }

    // The order matters: the view needs the canvas and the window needs the view, and they are
    // destroyed in reverse.
    PatchCanvasComponent canvas { processor };
    View viewport { canvas };
    TestWindow window { viewport };
};
} // namespace Thudmesh

namespace juce
{
// It must stand in juce, the namespace of the type, for GoogleTest to find it.
inline void PrintTo (Point<int> point, std::ostream* stream)
{
    *stream << point.toString();
}

inline void PrintTo (const Rectangle<int>& area, std::ostream* stream)
{
    *stream << area.toString();
}
} // namespace juce
