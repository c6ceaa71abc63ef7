#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{
class PatchCanvasComponent;

struct GroupTab
{
    bool operator== (const GroupTab&) const = default;

    int groupId;
    juce::Rectangle<int> bounds;
    juce::String label;
    bool isCurrent;
};

/** The strip above the canvas that switches between the main level and the groups. */
class GroupTabBar final : public juce::Component, private juce::Timer
{
public:
    explicit GroupTabBar (PatchCanvasComponent&);

    std::vector<GroupTab> getGroupTabs() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void refresh();
    void timerCallback() override { refresh(); }

    PatchCanvasComponent& canvas;
    std::vector<GroupTab> lastSeenTabs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GroupTabBar)
};
} // namespace Thudmesh
