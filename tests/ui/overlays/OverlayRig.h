/*
 * Gives overlay tests their common ground: a factory builds the overlay on a fresh processor, and
 * the overlay is laid, still hidden, over a backdrop that a window shows. Tests open it on the
 * fixed slot themselves and then work through small helpers for that slot's parameters and knobs.
 */
#pragma once

#include "tests/support/DialogAnswers.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"
#include "ui/overlays/KnobTableOverlay.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

/** A closed overlay in a window of the editor's design size, and a new patch to edit. */
template <typename Overlay>
struct OverlayRig
{
    using Factory = std::unique_ptr<Overlay> (*) (ThudmeshAudioProcessor&);

    static constexpr int slot = 3;

    explicit OverlayRig (Factory make = [] (ThudmeshAudioProcessor& p) { return std::make_unique<Overlay> (p); })
        : owner (make (processor))
    {
        backdrop.setSize (1280, 925);
        backdrop.addChildComponent (overlay);
        overlay.setBounds (backdrop.getLocalBounds());
    }

    float get (Param param) const { return processor.params.get ({ slot, param }); }

    /** As the host's automation would. */
    template <typename Value>
    void set (Param param, Value value)
    {
        processor.params.set ({ slot, param }, (float) value);
    }

    BoundKnob& knob (Param param) const { return *overlay.findKnob (param); }
    Spot centreOf (juce::Rectangle<int> area) const { return { overlay, area.getCentre() }; }

    void typeInto (Param param, const juce::String& text)
    {
        window.tripleClick (knob (param));
        Test::answerAlert ("OK", { { "val", text } });
    }

    // The order matters: the factory needs the processor, and the window, built last, is destroyed
    // before the backdrop and the overlay it shows.
    ThudmeshAudioProcessor& processor = freshProcessor();
    juce::Component backdrop;
    std::unique_ptr<Overlay> owner;
    Overlay& overlay = *owner;
    TestWindow window { backdrop };
};

} // namespace Thudmesh
