#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** Hears every request to repaint a visible component or one of its children. */
class RepaintWatch final : public juce::CachedComponentImage
{
public:
    /** The component owns the watch. */
    static RepaintWatch& watch (juce::Component& component)
    {
        auto* added = new RepaintWatch (component);
        component.setCachedComponentImage (added);
        return *added;
    }

    /** What was asked for since the last call. */
    juce::Rectangle<int> takeArea() { return std::exchange (dirty, {}); }

private:
    explicit RepaintWatch (juce::Component& component) : owner (component) {}

    void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
    bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }
    void releaseResources() override {}

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        dirty = dirty.getUnion (area);
        return true;
    }

    juce::Component& owner;
    juce::Rectangle<int> dirty;
};

} // namespace Thudmesh
