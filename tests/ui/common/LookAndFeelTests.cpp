/*
 * Calls the drawing methods of ThudmeshLookAndFeel directly, on 100 px images, and checks single
 * pixels. The properties set on the slider select what is drawn, such as a pill, a bar or a
 * modulation marker, and stay set for later drawings in the same test. The menu test alone opens a
 * real window, and the last test checks only text.
 */
#include "tests/support/Window.h"
#include "ui/common/ThudmeshLookAndFeel.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using namespace SliderProperties;

/** A slider from 0 to 1, drawn over all of a 100 px square. */
struct SliderDrawing : testing::Test
{
    SliderDrawing()
    {
        slider.setRange (0.0, 1.0);
        slider.setColour (juce::Slider::thumbColourId, thumb);
    }

    // Vertical styles leave all position arguments at 0, so their fill can only come from the
    // slider's value. Only the horizontal bar passes thumbX.
    juce::Image linear (double value, juce::Slider::SliderStyle style, float thumbX = 0.0f)
    {
        juce::Image image (juce::Image::ARGB, 100, 100, true);
        juce::Graphics g (image);
        slider.setValue (value, juce::dontSendNotification);
        lookAndFeel.drawLinearSlider (g, 0, 0, 100, 100, thumbX, 0.0f, 0.0f, style, slider);
        return image;
    }

    /** Turns from 9 o'clock to 3 o'clock, on an arc of radius 44.6. */
    juce::Image rotary (float position)
    {
        // Angles run clockwise from 12 o'clock, so position 0.5 is the top of the arc, 0 its left
        // end and 1 its right end.
        constexpr auto quarterTurn = juce::MathConstants<float>::halfPi;

        juce::Image image (juce::Image::ARGB, 100, 100, true);
        juce::Graphics g (image);
        lookAndFeel.drawRotarySlider (g, 0, 0, 100, 100, position, -quarterTurn, quarterTurn, slider);
        return image;
    }

    const juce::Colour thumb = juce::Colours::red;
    ThudmeshLookAndFeel lookAndFeel;
    juce::Slider slider;
};
} // namespace

TEST_F (SliderDrawing, APillLightsOnlyAboveOneHalf)
{
    slider.getProperties().set (tmPillSwitch, true);

    // Exactly one half still counts as off. For the lit pill the alpha is evened out first, so
    // only the hue is compared.
    EXPECT_EQ (linear (0.5, juce::Slider::LinearVertical).getPixelAt (20, 20).getSaturation(), 0.0f);
    EXPECT_EQ (linear (0.51, juce::Slider::LinearVertical).getPixelAt (20, 20).withAlpha (1.0f), thumb);
}

TEST_F (SliderDrawing, AFaderFillsFromBelowAndMarksItsModulation)
{
    slider.getProperties().set (tmModOffset, 0.5);
    const auto image = linear (0.3, juce::Slider::LinearVertical);

    // With y running downwards, 0.3 fills from 100 up to 70, where the white line sits. The offset
    // of 0.5 leads to 0.8, so its marker is at 20, and the stretch between stays black.
    EXPECT_EQ (image.getPixelAt (50, 85), thumb);
    EXPECT_EQ (image.getPixelAt (50, 70), white());
    EXPECT_EQ (image.getPixelAt (50, 50).getBrightness(), 0.0f);
    EXPECT_EQ (image.getPixelAt (50, 20), ThemeColours::modPink);
}

TEST_F (SliderDrawing, AKnobShowsOnlyOnRequestAndItsMarkerStopsAtTheEnds)
{
    EXPECT_TRUE (rotary (0.8f).getPixelAt (50, 50).isTransparent());

    slider.getProperties().set (tmVisibleKnob, true);
    EXPECT_TRUE (rotary (0.8f).getPixelAt (50, 50).isOpaque());
    // The pixel at the top belongs to position 0.5, which a value of 0.8 has passed and 0.4 has
    // not reached.
    EXPECT_EQ (rotary (0.8f).getPixelAt (50, 5), thumb);
    EXPECT_NE (rotary (0.4f).getPixelAt (50, 5), thumb);

    // 0.8 + 0.5 and 0.8 - 2 both leave the arc, so the marker is held at an end: 50 + 44.6 falls
    // in pixel 94 and 50 - 44.6 in pixel 5.
    for (const auto& [offset, x] : { std::pair { 0.5, 94 }, { -2.0, 5 } })
    {
        slider.getProperties().set (tmModOffset, offset);
        EXPECT_EQ (rotary (0.8f).getPixelAt (x, 50), ThemeColours::modPink) << offset;
    }
}

TEST_F (SliderDrawing, ABarFillsFromZeroAndItsThumbSparesTheText)
{
    slider.getProperties().set (tmBipolarBar, true);
    slider.setRange (-100.0, 100.0);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setSize (100, 100);

    const auto style = slider.getSliderStyle();
    // The value is 0 in both images, so only the thumb's place differs. The fill runs from the
    // middle to the thumb: with the thumb at 10, x = 30 is coloured and x = 70 is not.
    const auto thumbAside = linear (0.0, style, 10.0f), thumbOnText = linear (0.0, style, 50.0f);

    EXPECT_GT (thumbAside.getPixelAt (30, 35).getSaturation(), 0.9f);
    EXPECT_EQ (thumbAside.getPixelAt (70, 35).getBrightness(), 0.0f);
    EXPECT_EQ (thumbAside.getPixelAt (10, 50), white());

    // Over the text in the middle, the thumb is drawn above the digits and leaves a gap for them.
    EXPECT_EQ (thumbOnText.getPixelAt (50, 35), white());
    EXPECT_NE (thumbOnText.getPixelAt (50, 45), white()) << "just above the digits";
}

TEST (MenuDrawing, ABoxsListIsDarkIntoItsCorners)
{
    // Declared before the box, because a look-and-feel has to outlive the components that use it.
    ThudmeshLookAndFeel lookAndFeel;
    juce::ComboBox box;
    box.setLookAndFeel (&lookAndFeel);
    box.addItem ("Sine", 1);
    box.setSize (100, 20);

    TestWindow window (box);
    window.click (box);
    // The list opens through the message loop, and the snapshot below needs it to exist.
    ASSERT_TRUE (pumpUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));

    const auto corner = snapshotOf (*juce::Component::getCurrentlyModalComponent()).getPixelAt (0, 0);
    EXPECT_LT (corner.getBrightness(), 0.2f);
    EXPECT_TRUE (chooseMenuItem ("Sine"));
}

TEST (BipolarBar, SignsItsTextBeforeRoundingIt)
{
    // 0.3 rounds to 0 but keeps its plus, while a true 0 has no sign.
    for (const auto& [value, text] : { std::pair { -37.4, "-37%" }, { 0.0, "0%" }, { 0.3, "+0%" }, { 12.6, "+13%" } })
        EXPECT_EQ (signedPercentText (value), text);
}

} // namespace Thudmesh
