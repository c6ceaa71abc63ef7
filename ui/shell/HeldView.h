#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** Keeps a view from asking to be repainted while something covers it. An open overlay shows the editor behind it
    as it was when it opened, and repaints all of it when it closes; a view that went on repainting behind it would
    have the overlay painted again over it every frame.
*/
class HeldView final : public juce::CachedComponentImage
{
public:
    /** The view owns what this returns. */
    static void hold (juce::Component& view, std::function<bool()> isCovered)
    {
        view.setCachedComponentImage (new HeldView (view, std::move (isCovered)));
    }

    /** Whether the view is held and covered now: what it would show cannot be seen. */
    static bool isCovered (const juce::Component& view)
    {
        const auto* held = dynamic_cast<const HeldView*> (view.getCachedComponentImage());
        return held != nullptr && held->covered();
    }

    void paint (juce::Graphics& g) override { view.paintEntireComponent (g, false); }
    bool invalidateAll() override { return ! covered(); }
    bool invalidate (const juce::Rectangle<int>&) override { return ! covered(); }
    void releaseResources() override {}

private:
    HeldView (juce::Component& heldView, std::function<bool()> isCovered)
        : view (heldView), covered (std::move (isCovered))
    {}

    juce::Component& view;
    const std::function<bool()> covered;
};

} // namespace Thudmesh
