#pragma once

#include "ui/common/SpectrumAnalyser.h"
#include "ui/shell/panels/RingSnapshot.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

class Analysis;

/** Where frequencies and levels lie in a spectrum plot. */
struct SpectrumAxes
{
    static constexpr float highestHz = 20000.0f;
    static constexpr float floorDb = -80.0f;

    float lowestHz() const noexcept { return std::max (20.0f, binWidthHz); }
    float xOf (float hz) const noexcept;
    float yOf (float db) const noexcept;

    /** Beyond the plot it gives the frequency at the nearer end. */
    float frequencyAt (float x) const noexcept;

    juce::Rectangle<float> plot;
    float binWidthHz = 0;
    float topDb = 0;
};

/** The spectrum of the master output, with its freeze, its peak hold and the gesture that listens to one band of it.
    The owner gives it a place, ticks it, and passes its mouse events on.
*/
class SpectrumView
{
public:
    static constexpr int refreshHz = 24;
    static constexpr double peakMeasureMs = 3000.0;

    enum class Hold
    {
        none,
        snapshot,
        measuring,
        peak
    };

    explicit SpectrumView (Analysis&);

    /** Ends listening: nothing else would be left to end it. */
    ~SpectrumView();

    /** Where the plot lies, and the colour that it stands on. */
    void setPlot (juce::Rectangle<int> area, juce::Colour behind) noexcept
    {
        plot = area;
        behindPlot = behind;
        curveTop = {};
    }
    juce::Rectangle<int> getPlot() const noexcept { return plot; }

    /** The plot and what reaches beyond it. */
    juce::Rectangle<int> getPaintedArea() const noexcept { return plot.expanded (2).withTop (plot.getY() - 11); }

    /** What the last update changed: the scale's label above the plot moves only with the scale, and while only the
        live curve moves, nothing above both its old and its new top. */
    juce::Rectangle<int> getMovingArea() const noexcept { return movingArea; }

    /** Analyses the latest output. Returns false if the picture has not changed. */
    bool update (double nowMs = juce::Time::getMillisecondCounterHiRes());

    void paintSpectrum (juce::Graphics&, std::optional<int> hoverX = {}) const;

    /** Raises or lowers the top of the scale. */
    void stepDbOffset (int direction) noexcept;
    juce::String getDbOffsetText() const;

    void toggleFreeze() noexcept;
    void togglePeakHold (double nowMs = juce::Time::getMillisecondCounterHiRes()) noexcept;
    Hold getHold() const noexcept { return hold; }

    /** The live curve's levels. */
    const SpectrumAnalyser::Levels& getLevels() const noexcept { return analyser.getSmoothedDb(); }
    const SpectrumAnalyser::Levels& getFrozenDb() const noexcept { return frozenDb; }

    /** 0..1 while a peak is being measured. */
    float getMeasureProgress() const noexcept { return measureProgress; }

    // Each returns whether it used the event.
    bool beginListen (const juce::MouseEvent&);
    bool dragListen (const juce::MouseEvent&);
    bool endListen() noexcept;
    bool wheelListenQ (const juce::MouseEvent&, const juce::MouseWheelDetails&);

private:
    SpectrumAxes getAxes() const noexcept;
    bool asksToListen (const juce::MouseEvent&) const noexcept;
    void findMovingArea (bool onlyTheCurveMoved) noexcept;
    void measurePeak (double nowMs) noexcept;

    /** What the plot shows under the live curve, and the same with the curve's fill over all of it, in device pixels.
        Made again only when the size or the scale changes: copying their columns costs a small part of blending
        the pane, the scale and the gradient anew in every frame.
    */
    struct Backgrounds
    {
        juce::Image bare, filled;
        float pixelScale = 0;
        juce::Rectangle<int> plot;
        int dbSteps = 0;
        juce::Colour behind;
    };

    const Backgrounds& getBackgrounds (float pixelScale) const;
    void paintBackground (juce::Graphics&, const SpectrumAxes&) const;
    void paintScale (juce::Graphics&, const SpectrumAxes&) const;
    void paintHeldCurve (juce::Graphics&, const SpectrumAxes&) const;
    void paintListenBand (juce::Graphics&, const SpectrumAxes&) const;
    void paintHover (juce::Graphics&, const SpectrumAxes&, int hoverX) const;

    Analysis& analysis;
    juce::Rectangle<int> plot;
    juce::Colour behindPlot;
    double shownSampleRate = 0;
    int dbSteps = 0;
    bool listening = false;
    bool hasBand = false; // this view or another one is listening

    RingSnapshot output;
    SpectrumAnalyser analyser;
    bool settled = false;
    std::optional<int> curveTop; // the highest row that the live curve's stroke reaches
    juce::Rectangle<int> movingArea;
    mutable Backgrounds backgrounds;
    mutable juce::Image picture; // the backgrounds under the live curve

    Hold hold = Hold::none;
    SpectrumAnalyser::Levels frozenDb {}; // the snapshot, or the peak so far
    double measureStartMs = 0;
    float measureProgress = 0;

    JUCE_DECLARE_NON_COPYABLE (SpectrumView)
};

} // namespace Thudmesh
