#pragma once

#include "ui/common/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** Component properties that choose how the look-and-feel draws a slider. */
namespace SliderProperties
{
inline const juce::Identifier tmPillSwitch { "tmPillSwitch" };   // linear: a pill, on above 0.5
inline const juce::Identifier tmPillOn { "tmPillOn" };           // the pill's text when on
inline const juce::Identifier tmPillOff { "tmPillOff" };         // and when off
inline const juce::Identifier tmBipolarBar { "tmBipolarBar" };   // linear: a bar that grows from zero
inline const juce::Identifier tmVisibleKnob { "tmVisibleKnob" }; // rotary: drawn at all; cards draw their own
inline const juce::Identifier tmModOffset { "tmModOffset" };     // modulation marker, as a fraction of the travel
} // namespace SliderProperties

/** The dark theme of buttons, boxes, menus and sliders. */
class ThudmeshLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ThudmeshLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool highlighted,
                               bool down) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    juce::Font getPopupMenuFont() override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};

/** The text on a bipolar bar, such as "+13%". */
juce::String signedPercentText (double value);

} // namespace Thudmesh
