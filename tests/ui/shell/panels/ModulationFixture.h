#pragma once

#include "tests/support/DialogAnswers.h"
#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/shell/panels/modulation/ModulationPanel.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

/** The modulation panel in a window, over a new patch: a Filter in slot 0 and a Distortion in slot 1. */
struct ModulationFixture : testing::Test
{
    Spot at (int x, int y) const { return { panel, x, y }; }
    float value (ParamRef ref) const { return processor.params.get (ref); }

    /** What the user would touch at a point of the panel, or the nearest parent of it, of this type. */
    template <typename Type>
    Type* controlAt (int x, int y)
    {
        auto* hit = panel.getComponentAt (x, y);
        auto* match = dynamic_cast<Type*> (hit);
        return match != nullptr ? match : hit->findParentComponentOfClass<Type>();
    }

    /** Picks from a box's list, as the user does. */
    void choose (int x, int y, const juce::String& item)
    {
        window.click (at (x, y));
        EXPECT_TRUE (chooseMenuItem (item)) << item;
        EXPECT_TRUE (pumpUntil ([&] { return controlAt<juce::ComboBox> (x, y)->getText() == item; })) << item;
        tick();
    }

    void tick()
    {
        auto delivered = false;
        juce::MessageManager::callAsync ([&] { delivered = true; });
        pumpUntil ([&] { return delivered; }, 60000);
        panel.timerCallback();
    }

    Patch patch = Patch::standard();
    ThudmeshAudioProcessor& processor = patch.processor;
    ModulationPanel panel { processor };
    TestWindow window { panel };
};

} // namespace Thudmesh
