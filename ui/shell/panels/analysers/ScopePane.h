#pragma once

#include "ui/shell/panels/RingSnapshot.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

class Analysis;

/** The waveform of the master output over a grid of beats, and the handle that drags the captured clip out. */
class ScopePane : public juce::Component
{
public:
    explicit ScopePane (Analysis&);

    void refresh();

    /** The zoom is the engine's, which thins the samples for it, so it outlasts the editor. */
    void stepZoom (int direction);
    juce::String getZoomText() const;

    /** Hands a file to the desktop's drag-and-drop. */
    std::function<void (const juce::String& path)> startFileDrag;

    void paint (juce::Graphics&) override;
    void resized() override { traceRows.reset(); }
    void mouseDown (const juce::MouseEvent&) override { clipDragging = false; }
    void mouseDrag (const juce::MouseEvent&) override;

private:
    struct Shown
    {
        bool operator== (const Shown&) const = default;

        int zoom = 0;
        int clipFrames = 0;
        double bpm = 0;
        double sampleRate = 0;
    };

    std::span<const float> shownSamples() const noexcept;
    juce::Range<int> rowsOfTrace() const noexcept;
    void repaintTrace();
    void paintBeats (juce::Graphics&, double framesAcross) const;
    juce::Rectangle<int> clipTextArea() const noexcept;
    void paintClipText (juce::Graphics&) const;

    Analysis& analysis;
    RingSnapshot waveform;
    Shown shown;
    std::optional<juce::Range<int>> traceRows; // what the trace last drawn covers
    bool clipDragging = false;
};

} // namespace Thudmesh
