/*
 * Draws the framework's buttons, boxes, menus and sliders in the dark theme. The constructor
 * registers the default colours, and the draw methods look most of them up again through the
 * component, so a colour set on a single component wins over the theme. Sliders are drawn
 * according to properties attached to them, which select a pill, a bar, a fader or a knob. Faders
 * and knobs also show a pink marker where modulation has moved the value. The drawing code keeps
 * no state of its own between calls, so a changed property shows at the next repaint.
 */
#include "ui/common/ThudmeshLookAndFeel.h"

namespace Thudmesh
{

namespace
{
using Area = juce::Rectangle<float>;

constexpr auto controlCorner = 5.0f;

const juce::Colour controlFill { 0xff1c1b19 };
const juce::Colour popupFill { 0xff1a1918 };
const juce::Colour knobBody { 0xff232120 };

// Shared by combo boxes and popup menus, so that an entry looks the same in the list and in the
// closed box. The kerning is a share of the height: 12 px times 0.015 adds 0.18 px after each
// letter.
juce::Font listFont()
{
    return plainFont (12.0f).withExtraKerningFactor (0.015f);
}

juce::Colour thumbColourOf (const juce::Slider& slider)
{
    return slider.findColour (juce::Slider::thumbColourId);
}

/** Where modulation has moved a slider, 0..1 of its travel; nothing while it is unmodulated. */
std::optional<float> modulatedProportion (const juce::Slider& slider, float proportion)
{
    // A property that was never set converts to 0, so such a slider counts as unmodulated.
    const auto offset = (float) slider.getProperties()[SliderProperties::tmModOffset];

    if (juce::exactlyEqual (offset, 0.0f))
        return {};

    // The marker stops at the end of the travel: a proportion of 0.9 with an offset of 0.25 gives
    // 1.0, not 1.15.
    return juce::jlimit (0.0f, 1.0f, proportion + offset);
}

void drawBipolarBar (juce::Graphics& g, juce::Rectangle<int> bounds, float position, const juce::Slider& slider)
{
    // A quarter of the height goes at the top and at the bottom, so bounds 20 px high hold a bar
    // of 10 px with a corner of 4 px.
    const auto bar = bounds.toFloat().reduced (0.0f, (float) bounds.getHeight() * 0.25f);
    const auto corner = bar.getHeight() * 0.4f;
    const auto zero = slider.getPositionOfValue (0.0);
    // The fill starts at whichever of the two positions is further left, so it grows either way
    // from zero. With zero at 60 and the position at 40 it starts at 40 and is 20 wide. At zero
    // itself a sliver of 1 px remains.
    const auto fill = bar.withX (std::min (position, zero)).withWidth (std::max (std::abs (position - zero), 1.0f));

    fillRounded (g, bar, corner, black (0.35f));
    fillRounded (g, fill, corner, thumbColourOf (slider).withAlpha (0.85f));

    const auto text = signedPercentText (slider.getValue());
    const auto font = boldFont (10.0f);

    {
        // The marks are as white as the text, and would blot out the sign or a digit where they cross it.
        const juce::Graphics::ScopedSaveState state (g);
        // The excluded region lasts until the saved state is restored at the end of this block, so
        // the text must be drawn after it or it would be clipped away too.
        g.excludeClipRegion (bounds.withSizeKeepingCentre (juce::GlyphArrangement::getStringWidthInt (font, text) + 2,
                                                           juce::roundToInt (font.getHeight())));
        g.setColour (white (0.35f));
        g.fillRect (bar.withX (zero - 0.75f).withWidth (1.5f).expanded (0.0f, 2.0f));
        fillRounded (g, bar.withX (position - 1.3f).withWidth (2.6f).expanded (0.0f, 3.0f), 1.3f, white());
    }

    // A dark copy one pixel lower serves as a shadow, which keeps the white text legible over a
    // bright fill.
    drawText (g, text, bounds.translated (0, 1), black (0.6f), font);
    drawText (g, text, bounds, white(), font);
}

void drawFader (juce::Graphics& g, Area bounds, juce::Slider& slider)
{
    const auto track = bounds.withSizeKeepingCentre (bounds.getWidth() * 0.42f, bounds.getHeight());
    // Worked out from the slider's value and not from the pixel position the framework passes,
    // since the modulation offset is a fraction of the same 0 to 1 travel.
    const auto proportion = juce::jlimit (0.0f, 1.0f, (float) slider.valueToProportionOfLength (slider.getValue()));
    const auto filled = track.getHeight() * proportion;

    const auto crossbar = [&] (float at, float overhang, float thickness)
    {
        // Proportion 0 lies at the bottom and y grows downwards: on a track 100 px high that ends
        // at 110, a proportion of 0.25 gives 85. Half the thickness is then taken off to centre
        // the line there.
        const auto y = track.getBottom() - track.getHeight() * at;
        return track.withY (y - thickness * 0.5f).withHeight (thickness).expanded (overhang, 0.0f);
    };

    fillRounded (g, track, 5.0f, black (0.35f));

    // A fill of 1.5 px or less is left out, as the crossbar covers that spot. The corner is at
    // most half the fill's height, so a fill of 4 px gets a corner of 2 px.
    if (filled > 1.5f)
        fillRounded (g, track.withTop (track.getBottom() - filled), std::min (filled * 0.5f, 5.0f),
                     thumbColourOf (slider));

    fillRounded (g, crossbar (proportion, 2.0f, 2.6f), 0.8f, white());

    // Drawn last, so that the pink marker stays visible where it meets the white crossbar. The
    // wide, faint bar beneath it forms a glow.
    if (const auto modulated = modulatedProportion (slider, proportion))
    {
        fillRounded (g, crossbar (*modulated, 3.5f, 5.0f), 2.5f, ThemeColours::modPink.withAlpha (0.35f));
        fillRounded (g, crossbar (*modulated, 3.5f, 2.6f), 1.3f, ThemeColours::modPink);
    }
}

void strokeArc (juce::Graphics& g, juce::Point<float> centre, float radius, float from, float to, juce::Colour colour,
                float thickness)
{
    juce::Path arc;
    // Angles are in radians, clockwise from the top. The final argument starts a new subpath at
    // the arc's first point; without it the empty path would gain a line from its origin to the
    // arc.
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);

    g.setColour (colour);
    g.strokePath (arc, { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}
} // namespace

juce::String signedPercentText (double value)
{
    // A negative number brings its own sign, so only the plus is added: 12.6 gives "+13%", -7.6
    // gives "-8%" and 0 gives "0%".
    return (value > 0.0 ? "+" : "") + juce::String (juce::roundToInt (value)) + "%";
}

ThudmeshLookAndFeel::ThudmeshLookAndFeel()
{
    using namespace ThemeColours;

    const std::pair<int, juce::Colour> theme[] = {
        { juce::ResizableWindow::backgroundColourId, background },
        { juce::Slider::thumbColourId, accentGreen },
        { juce::ComboBox::backgroundColourId, controlFill },
        { juce::ComboBox::outlineColourId, white (0.1f) },
        { juce::ComboBox::textColourId, textPrimary },
        { juce::ComboBox::arrowColourId, textDim },
        { juce::TextButton::buttonColourId, controlFill },
        { juce::TextButton::buttonOnColourId, accentGreen.withAlpha (0.35f) },
        { juce::TextButton::textColourOffId, textPrimary },
        { juce::TextButton::textColourOnId, textPrimary },
        { juce::PopupMenu::backgroundColourId, popupFill },
        { juce::PopupMenu::textColourId, textPrimary },
        { juce::PopupMenu::highlightedBackgroundColourId, accentGreen.withAlpha (0.22f) },
        { juce::PopupMenu::highlightedTextColourId, textPrimary },
        { juce::TextEditor::backgroundColourId, controlFill },
        { juce::TextEditor::outlineColourId, white (0.1f) },
        { juce::TextEditor::focusedOutlineColourId, accentGreen.withAlpha (0.6f) },
        { juce::TextEditor::textColourId, textPrimary },
        { juce::AlertWindow::backgroundColourId, popupFill },
        { juce::AlertWindow::textColourId, textPrimary },
    };

    // Colour ids that the table lacks keep the values of the base look-and-feel.
    for (const auto& [id, colour] : theme)
        setColour (id, colour);
}

void ThudmeshLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                                const juce::Colour& backgroundColour, bool highlighted, bool down)
{
    const auto frame = frameOf (button.getLocalBounds());
    // The colour passed in counts only while the button is off; a toggled button looks up its own.
    const auto fill =
        button.getToggleState() ? button.findColour (juce::TextButton::buttonOnColourId) : backgroundColour;

    fillRounded (g, frame, controlCorner, fill);

    // A translucent white layer brightens whichever fill lies below, so no separate hover colours
    // are needed. Pressed takes precedence over hovered.
    if (down || highlighted)
        fillRounded (g, frame, controlCorner, white (down ? 0.1f : 0.05f));

    outlineRounded (g, frame, controlCorner, white (highlighted ? 0.12f : 0.06f));
}

void ThudmeshLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int buttonX, int buttonY,
                                        int buttonW, int buttonH, juce::ComboBox& box)
{
    const auto frame = frameOf ({ width, height });
    fillRounded (g, frame, controlCorner, box.findColour (juce::ComboBox::backgroundColourId));
    outlineRounded (g, frame, controlCorner, box.findColour (juce::ComboBox::outlineColourId));

    // The framework passes the space to the right of the label as the button area, so the arrow's
    // place follows from positionComboBoxText().
    const auto centre = juce::Rectangle (buttonX, buttonY, buttonW, buttonH).toFloat().getCentre();

    juce::Path arrow;
    arrow.addTriangle (centre.translated (-3.0f, -1.5f), centre.translated (3.0f, -1.5f),
                       centre.translated (0.0f, 2.0f));
    g.setColour (box.findColour (juce::ComboBox::arrowColourId));
    g.fillPath (arrow);
}

juce::Font ThudmeshLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return listFont();
}

// The framework keeps 35 px for its larger arrow, which leaves a narrow box room for four letters.
void ThudmeshLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    constexpr int arrowWidth = 15;

    // A box 100 px wide gives the label 1 to 84, which leaves 16 px for the arrow.
    label.setBounds (box.getLocalBounds().reduced (1).withTrimmedRight (arrowWidth));
    label.setBorderSize ({ 1, 5, 1, 0 });
    label.setFont (getComboBoxFont (box));
}

void ThudmeshLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The framework paints a menu's window white first, which would show round the corners.
    g.fillAll (ThemeColours::background);

    const auto frame = frameOf ({ width, height });
    fillRounded (g, frame, controlCorner, findColour (juce::PopupMenu::backgroundColourId));
    outlineRounded (g, frame, controlCorner, white (0.08f));
}

juce::Font ThudmeshLookAndFeel::getPopupMenuFont()
{
    return listFont();
}

void ThudmeshLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                            float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                            juce::Slider& slider)
{
    using namespace SliderProperties;

    const juce::Rectangle bounds (x, y, width, height);
    const auto& properties = slider.getProperties();

    // The order decides when several properties are set, and the pill wins over the bar. Only the
    // presence of a property counts: one set to false still selects its style. To go back, the
    // property must be removed.
    if (properties.contains (tmPillSwitch))
        drawPillSwitch (g, bounds, slider.getValue() > 0.5, properties[tmPillOff].toString(),
                        properties[tmPillOn].toString(), thumbColourOf (slider));
    else if (properties.contains (tmBipolarBar))
        drawBipolarBar (g, bounds, sliderPos, slider);
    else if (style == juce::Slider::LinearVertical)
        drawFader (g, bounds.toFloat(), slider);
    else
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void ThudmeshLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                            float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                                            juce::Slider& slider)
{
    // A rotary slider without the property draws nothing, yet still takes part in layout and mouse
    // handling.
    if (! slider.getProperties().contains (SliderProperties::tmVisibleKnob))
        return;

    const auto centre = juce::Rectangle (x, y, width, height).toFloat().getCentre();
    // Every size derives from the shorter side, so the knob scales as a whole. For 100 px the disc
    // is 72 px across and the arc's radius is 44.64 px; with the glow's half width of 4.68 px the
    // arc reaches 49.3 of the 50 px available.
    const auto diameter = (float) std::min (width, height) * 0.72f;
    const auto radius = diameter * 0.5f;
    const auto arcRadius = radius * 1.24f;
    // The pointer and the modulation marker share this mapping, so equal proportions always land
    // on the same angle.
    const auto angleAt = [&] (float proportion) { return juce::jmap (proportion, rotaryStartAngle, rotaryEndAngle); };
    const auto angle = angleAt (sliderPosProportional);
    const auto thumb = thumbColourOf (slider);

    // The shadow sits slightly lower than the knob and must come before the body, which covers all
    // but its lower rim.
    fillDisc (g, centre.translated (0.0f, diameter * 0.03f), diameter, black (0.3f));

    // Three arcs on one radius, from the bottom up: the whole travel in faint white, a wide glow
    // up to the value, and the value itself in full colour.
    strokeArc (g, centre, arcRadius, rotaryStartAngle, rotaryEndAngle, white (0.16f), diameter * 0.055f);
    strokeArc (g, centre, arcRadius, rotaryStartAngle, angle, thumb.withAlpha (0.4f), diameter * 0.13f);
    strokeArc (g, centre, arcRadius, rotaryStartAngle, angle, thumb, diameter * 0.06f);

    fillDisc (g, centre, diameter, knobBody);
    g.setColour (white (0.1f));
    g.drawEllipse (Area (diameter, diameter).withCentre (centre), 1.0f);

    g.setColour (white());
    g.drawLine ({ centre.getPointOnCircumference (radius * 0.2f, angle),
                  centre.getPointOnCircumference (radius * 0.85f, angle) },
                diameter * 0.042f);

    // The pointer and the coloured arc stay at the slider's own value; only this marker on the arc
    // moves with modulation.
    if (const auto modulated = modulatedProportion (slider, sliderPosProportional))
    {
        const auto marker = centre.getPointOnCircumference (arcRadius, angleAt (*modulated));
        fillDisc (g, marker, diameter * 0.26f, ThemeColours::modPink.withAlpha (0.35f));
        fillDisc (g, marker, diameter * 0.15f, ThemeColours::modPink);
    }
}

} // namespace Thudmesh
