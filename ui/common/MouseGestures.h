#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** Whether the pointer has gone far enough from the press to carry something away. Less is still a click. */
inline bool hasMovedEnoughToDrag (const juce::MouseEvent& e) noexcept
{
    constexpr int pixels = 6;
    return e.getPosition().getDistanceFrom (e.getMouseDownPosition()) >= pixels;
}

/** The turn of the wheel: vertical, or else horizontal, in the direction that the user has set. */
inline float wheelDeltaOf (const juce::MouseWheelDetails& wheel) noexcept
{
    const auto delta = juce::exactlyEqual (wheel.deltaY, 0.0f) ? wheel.deltaX : wheel.deltaY;
    return wheel.isReversed ? -delta : delta;
}

/** 1 for a turn upwards, -1 for one downwards, and 0 for one too slight to count. */
inline int wheelDirectionOf (const juce::MouseWheelDetails& wheel) noexcept
{
    constexpr auto slightest = 0.0001f;

    const auto delta = wheelDeltaOf (wheel);
    return delta >= slightest ? 1 : delta <= -slightest ? -1 : 0;
}

} // namespace Thudmesh
