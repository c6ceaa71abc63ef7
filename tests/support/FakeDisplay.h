#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** While this lives, the framework knows of one display, at the origin and all of it free for windows. The screen
    of the window system stays as it is: only what the code learns from the framework's display list changes.
*/
class OneDisplay
{
public:
    explicit OneDisplay (juce::Rectangle<int> area)
    {
        auto display = saved.getFirst();
        display.isMain = true;
        display.logicalBounds = display.userBounds = area.toFloat();
        display.physicalBounds = area;
        list().displays = { display };
    }

    ~OneDisplay() { list().displays = saved; }

private:
    static juce::Displays& list() { return const_cast<juce::Displays&> (juce::Desktop::getInstance().getDisplays()); }

    const juce::Array<juce::Displays::Display> saved = list().displays;

    JUCE_DECLARE_NON_COPYABLE (OneDisplay)
};

} // namespace Thudmesh
