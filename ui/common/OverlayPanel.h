#pragma once

#include "ui/common/ThudmeshLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace Thudmesh
{

/** What differs between the frames of the overlays. Sizes are in pixels. */
struct OverlayFrame
{
    int maxWidth = 0;
    int maxHeight = 0;
    juce::Colour accent;
    int titleBandHeight = 40;
    int refreshHz = 0; // 0: repainted only on request
    int margin = 40;   // both sides together, in a window too small for the whole panel
    bool largeCloseBox = false;
};

/** A movable panel over the dimmed editor, closed by Escape, its close box or a press beside it.

    While open it is opaque: it shows the editor behind as it was when it opened, so that nothing behind is painted
    again while it is up. The owner keeps the views behind it from asking to be repainted meanwhile.

    An overlay derives from this, calls show() from its own open() and fills in the content hooks, none of which is
    called while it is closed. Its children inherit its look-and-feel and handle their own mouse events: the frame hears
    only what lands on the overlay itself.
*/
class OverlayPanel : public juce::Component, private juce::Timer
{
public:
    explicit OverlayPanel (const OverlayFrame&);
    ~OverlayPanel() override;

    bool isOpen() const noexcept { return opened; }
    bool isRefreshing() const noexcept { return isTimerRunning(); }

    /** The open overlay in front among a component's children, or null. */
    static OverlayPanel* frontmostOpen (const juce::Component* parent);

    /** Hides the overlay and centres its panel again. Does nothing while closed. */
    void close();

    juce::Rectangle<int> getPanelBounds() const;
    static juce::Colour getPanelColour();
    juce::Rectangle<int> getCloseButtonBounds() const;

    /** Where a press starts moving the panel. */
    virtual juce::Rectangle<int> getTitleBandBounds() const;

    // Where the title and the help line below it are written, left of what stands at the right of the title band.
    juce::Rectangle<int> getTitleBounds() const;
    juce::Rectangle<int> getHelpLineBounds() const;

    void paint (juce::Graphics&) final;
    void resized() final;
    void mouseDown (const juce::MouseEvent&) final;
    void mouseDrag (const juce::MouseEvent&) final;
    void mouseUp (const juce::MouseEvent&) final;
    bool keyPressed (const juce::KeyPress&) override;

protected:
    /** Lays the overlay out and shows it in front with the keyboard focus. An open panel stays in place. */
    void show();

    /** The left edge of the controls at the right of the title band, before which its texts end. */
    virtual int getHeaderControlsX() const { return getCloseButtonBounds().getX(); }

    juce::Colour getAccent() const noexcept { return frame.accent; }
    void setAccent (juce::Colour);
    void setRefreshRate (int hz);

    void drawTitle (juce::Graphics&, const juce::String& text) const;
    void drawHelpLine (juce::Graphics&, const juce::String& text, float fontHeight) const;
    void drawFooterLine (juce::Graphics&, const juce::String& text) const;

    /** Paints on the panel, in the overlay's coordinates. The close box is drawn over it. */
    virtual void paintContent (juce::Graphics&) = 0;

    /** Places the children: on opening, on a resize and while the panel is moved. */
    virtual void layOutContent() {}

    /** Gets every press that misses the close box. Returning true repaints the panel; false leaves the press to the
        frame, which moves the panel from the title band and closes on a press outside the panel.
    */
    virtual bool contentMouseDown (const juce::MouseEvent&) { return false; }
    virtual void contentMouseDrag (const juce::MouseEvent&) {}
    virtual void contentMouseUp (const juce::MouseEvent&) {}

    /** Called at the refresh rate, just before repaintMoved(). */
    virtual void refresh() {}

    /** Called at the refresh rate: repaints what has moved. By default the whole panel. */
    virtual void repaintMoved() { repaint (getPanelBounds()); }

    /** Called by close() while the overlay is still open. */
    virtual void closing() {}

private:
    void timerCallback() final;
    void updateTimer();
    void paintCloseBox (juce::Graphics&) const;
    void takeBackdrop();

    OverlayFrame frame;
    ThudmeshLookAndFeel lookAndFeel;
    bool opened = false;
    juce::Point<int> panelOffset;              // from the centred position
    std::optional<juce::Point<int>> grabPoint; // mouse position less panelOffset, during a move
    juce::Image backdrop;                      // the dimmed editor behind, in physical pixels, while open

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OverlayPanel)
};

} // namespace Thudmesh
