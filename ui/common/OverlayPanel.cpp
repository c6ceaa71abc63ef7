/*
 * Runs the life of a modal-looking panel: show() lays it out, takes a dimmed picture of what lies
 * behind and gives it the keyboard, and close() undoes this and hands the keys to the next open
 * overlay. Painting and mouse events pass through the frame first, which deals with the backdrop,
 * the close box and moving the panel, and leaves the rest to the content hooks. The opened flag
 * guards these paths. The panel's place is worked out anew from the window size and the drag
 * offset whenever it is asked for.
 */
#include "ui/common/OverlayPanel.h"

#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
constexpr float panelCorner = 10.0f;
constexpr int textIndent = 18;

struct CloseBoxStyle
{
    // Both distances run from the panel's edge to the box's far side from it: a large box of 28
    // pixels, 44 from the right, leaves a gap of 16.
    int size, fromRight, fromTop;
    float corner, crossInset, crossThickness;
};

constexpr CloseBoxStyle closeBoxStyle (bool large)
{
    return large ? CloseBoxStyle { 28, 44, 12, 6.0f, 8.0f, 1.8f } : CloseBoxStyle { 24, 34, 10, 5.0f, 6.0f, 1.6f };
}

/** The parent and its children behind the component, as they would be painted there. */
void paintBehind (const juce::Component& component, juce::Graphics& g)
{
    auto& parent = *component.getParentComponent();

    {
        const juce::Graphics::ScopedSaveState state (g);
        parent.paint (g);
    }

    // Children are listed from back to front, so the walk ends at the component itself, and
    // whatever stands in front of it is left out.
    for (auto* sibling : parent.getChildren())
    {
        if (sibling == &component)
            break;

        if (! sibling->isVisible() || ! sibling->getBounds().intersects (component.getBounds()))
            continue;

        const juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (sibling->getPosition());

        // Clipping keeps a sibling from painting outside its own bounds, and an empty clip spares
        // painting it.
        if (g.reduceClipRegion (sibling->getLocalBounds()))
            sibling->paintEntireComponent (g, false);
    }
}
} // namespace

OverlayPanel::OverlayPanel (const OverlayFrame& frameToUse) : frame (frameToUse)
{
    setLookAndFeel (&lookAndFeel);
    setWantsKeyboardFocus (true);
}

OverlayPanel::~OverlayPanel()
{
    // The look-and-feel is a member and goes before the base class does, so the component must let
    // go of it here.
    setLookAndFeel (nullptr);
}

void OverlayPanel::show()
{
    // A second call on an open panel lays it out and brings it forward, but keeps the backdrop and
    // the offset.
    const bool opening = ! opened;
    opened = true;
    updateTimer();
    layOutContent();

    // In front of every other overlay, it has the whole editor behind it.
    if (opening)
    {
        toFront (false);
        // Opaque components must cover all their pixels. Without a parent there is nothing to take
        // a picture of, and paint() dims with a translucent fill instead.
        setOpaque (getParentComponent() != nullptr);
        takeBackdrop();
    }

    setVisible (true);
    // Only a component that is showing can take the keyboard focus, so this follows setVisible().
    toFront (true);
    repaint();
}

void OverlayPanel::takeBackdrop()
{
    const auto* parent = getParentComponent();
    const auto* peer = getPeer();
    // The picture is taken in physical pixels to stay sharp: at a scale of 1.5, an overlay of 800
    // x 600 needs 1200 x 900.
    const auto scale = getApproximateScaleFactorForComponent (parent)
                       * (peer != nullptr ? (float) peer->getPlatformScaleFactor() : 1.0f);
    const auto size = (getLocalBounds().toFloat() * scale).getSmallestIntegerContainer();

    backdrop = {};

    if (parent != nullptr && ! size.isEmpty())
    {
        backdrop = juce::Image (juce::Image::RGB, size.getWidth(), size.getHeight(), true);
        juce::Graphics g (backdrop);
        g.addTransform (juce::AffineTransform::scale (scale));
        // The parent's coordinates are shifted so that the overlay's top left corner falls on the
        // picture's origin.
        g.setOrigin (-getPosition());
        paintBehind (*this, g);
        g.fillAll (black (0.65f));
    }
}

void OverlayPanel::close()
{
    if (! opened)
        return;

    // The hook runs first, while isOpen() still holds and the panel is in place.
    closing();
    // Cleared before the search below, which would otherwise find this overlay again.
    opened = false;
    updateTimer();
    backdrop = {};
    setOpaque (false);
    panelOffset = {};
    grabPoint.reset();
    setVisible (false);

    // An overlay that lay under this one takes the keys again.
    if (auto* below = frontmostOpen (getParentComponent()))
        below->toFront (true);
}

OverlayPanel* OverlayPanel::frontmostOpen (const juce::Component* parent)
{
    // Runs from the last child, which is the frontmost. A null parent gives a count of 0 and so no
    // overlay.
    for (int i = parent != nullptr ? parent->getNumChildComponents() : 0; --i >= 0;)
        if (auto* overlay = dynamic_cast<OverlayPanel*> (parent->getChildComponent (i));
            overlay != nullptr && overlay->isOpen())
            return overlay;

    return nullptr;
}

void OverlayPanel::setAccent (juce::Colour accent)
{
    frame.accent = accent;
    repaint();
}

void OverlayPanel::setRefreshRate (int hz)
{
    frame.refreshHz = hz;
    updateTimer();
}

void OverlayPanel::updateTimer()
{
    // The timer runs only while the overlay is open, so a rate set on a closed one takes effect at
    // show().
    if (opened && frame.refreshHz > 0)
        startTimerHz (frame.refreshHz);
    else
        stopTimer();
}

void OverlayPanel::timerCallback()
{
    refresh();
    repaintMoved();
}

juce::Rectangle<int> OverlayPanel::getPanelBounds() const
{
    // With a limit of 800 and a margin of 40, a window 600 wide gives a panel of 560. A window
    // smaller than the margin gives 0 rather than a negative size.
    const int width = juce::jlimit (0, frame.maxWidth, getWidth() - frame.margin);
    const int height = juce::jlimit (0, frame.maxHeight, getHeight() - frame.margin);

    return juce::Rectangle<int> (width, height).withCentre (getLocalBounds().getCentre() + panelOffset);
}

juce::Colour OverlayPanel::getPanelColour()
{
    return ThemeColours::background.brighter (0.04f);
}

juce::Rectangle<int> OverlayPanel::getCloseButtonBounds() const
{
    const auto panel = getPanelBounds();
    const auto style = closeBoxStyle (frame.largeCloseBox);

    return { panel.getRight() - style.fromRight, panel.getY() + style.fromTop, style.size, style.size };
}

juce::Rectangle<int> OverlayPanel::getTitleBandBounds() const
{
    return getPanelBounds().removeFromTop (frame.titleBandHeight);
}

juce::Rectangle<int> OverlayPanel::getTitleBounds() const
{
    // A long name ends in an ellipsis rather than under the close box.
    const auto panel = getPanelBounds();
    return panel.withTrimmedLeft (textIndent).translated (0, 8).withHeight (28).withRight (getHeaderControlsX() - 8);
}

juce::Rectangle<int> OverlayPanel::getHelpLineBounds() const
{
    return getTitleBounds().translated (0, 20).withHeight (16);
}

void OverlayPanel::resized()
{
    if (! opened)
        return;

    // Taken again when next painted, once the editor behind has been laid out too.
    backdrop = {};
    layOutContent();
}

void OverlayPanel::paint (juce::Graphics& g)
{
    if (! opened)
        return;

    const auto panel = getPanelBounds().toFloat();

    // Fetches the picture that resized() dropped.
    if (isOpaque() && ! backdrop.isValid())
        takeBackdrop();

    {
        // The panel hides what lies behind its inside: a frame that repaints a plot would blit that for nothing.
        const juce::Graphics::ScopedSaveState state (g);
        // Pulled in by the corner radius, so that the backdrop still shows around the rounded
        // corners.
        g.excludeClipRegion (getPanelBounds().reduced ((int) panelCorner));

        if (backdrop.isValid())
        {
            g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
            g.drawImage (backdrop, getLocalBounds().toFloat());
        }
        else
        {
            g.fillAll (black (0.65f));
        }
    }

    fillRounded (g, panel, panelCorner, getPanelColour());
    outlineRounded (g, panel, panelCorner, frame.accent.withAlpha (0.8f), 1.4f);

    paintContent (g);
    paintCloseBox (g);
}

void OverlayPanel::paintCloseBox (juce::Graphics& g) const
{
    const auto style = closeBoxStyle (frame.largeCloseBox);
    const auto box = getCloseButtonBounds().toFloat();
    const auto cross = box.reduced (style.crossInset);

    fillRounded (g, box, style.corner, white (0.08f));
    g.setColour (ThemeColours::textPrimary);
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, style.crossThickness);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, style.crossThickness);
}

void OverlayPanel::drawTitle (juce::Graphics& g, const juce::String& text) const
{
    drawText (g, text, getTitleBounds(), ThemeColours::textPrimary, boldFont (15.0f), juce::Justification::centredLeft);
}

void OverlayPanel::drawHelpLine (juce::Graphics& g, const juce::String& text, float fontHeight) const
{
    drawText (g, text, getHelpLineBounds(), ThemeColours::textDim, plainFont (fontHeight),
              juce::Justification::centredLeft);
}

void OverlayPanel::drawFooterLine (juce::Graphics& g, const juce::String& text) const
{
    // Leaves 4 pixels free below the line.
    const auto area = getPanelBounds().withTrimmedLeft (textIndent).removeFromBottom (20).withHeight (16);
    drawText (g, text, area, ThemeColours::textDim, plainFont (10.0f), juce::Justification::centredLeft);
}

void OverlayPanel::mouseDown (const juce::MouseEvent& e)
{
    // A child's event carries the child's coordinates, which could pass for the close box or the title band.
    if (! opened || e.eventComponent != this)
        return;

    const auto position = e.getPosition();

    // The order decides who gets a press: the close box, then the content, then the title band.
    // Content may thus put controls in the band by returning true for them.
    if (getCloseButtonBounds().contains (position))
        close();
    else if (contentMouseDown (e))
        repaint (getPanelBounds());
    else if (getTitleBandBounds().contains (position))
        grabPoint = position - panelOffset;
    else if (! getPanelBounds().contains (position))
        close();
}

void OverlayPanel::mouseDrag (const juce::MouseEvent& e)
{
    if (! opened || e.eventComponent != this)
        return;

    // The content also hears drags that follow a press it declined, unless that press grabbed the
    // panel.
    if (! grabPoint)
    {
        contentMouseDrag (e);
        return;
    }

    panelOffset = e.getPosition() - *grabPoint;
    layOutContent();
    // The whole overlay, since the place that the panel has left must show the backdrop again.
    repaint();
}

void OverlayPanel::mouseUp (const juce::MouseEvent& e)
{
    if (! opened || e.eventComponent != this)
        return;

    if (grabPoint)
        grabPoint.reset();
    else
        contentMouseUp (e);
}

bool OverlayPanel::keyPressed (const juce::KeyPress& key)
{
    // Any other key is passed on, as is Escape with a modifier.
    if (! opened || key != juce::KeyPress (juce::KeyPress::escapeKey))
        return false;

    close();
    return true;
}

} // namespace Thudmesh
