#pragma once

#include "engine/EngineContext.h"

namespace Thudmesh
{

/** Feeds the master meters and the rings of the scope and the spectrum. */
class OutputMonitor
{
public:
    explicit OutputMonitor (EngineDisplay& engineDisplay) noexcept : display (engineDisplay) {}

    void prepare (double sampleRate) noexcept
    {
        constexpr float meterFallMs = 300.0f;
        peakDecay = timeCoefficient (meterFallMs, sampleRate);
        zoomCounter = 0;

        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            display.outputPeak[channel] = 0.0f;
            display.outputRing[channel].clear();
            display.zoomRing[channel].clear();
        }
    }

    void write (Stereo frame) noexcept
    {
        meter (display.outputPeak[0], frame.left);
        meter (display.outputPeak[1], frame.right);
        push (display.outputRing, frame);

        if (const int zoom = display.scopeZoom; zoom > 0 && ++zoomCounter >= framesPerValue (zoom))
        {
            zoomCounter = 0;
            push (display.zoomRing, frame);
        }
    }

private:
    static constexpr int widestZoom = 4;
    static constexpr int framesPerValue (int zoom) noexcept { return 1 << (2 * std::min (zoom, widestZoom)); }

    void meter (Relaxed<float>& peak, float sample) const noexcept
    {
        const float held = peak;
        peak = std::abs (sample) > held ? std::abs (sample) : held * peakDecay;
    }

    EngineDisplay& display;
    float peakDecay = 0.9997f;
    int zoomCounter = 0;
};

} // namespace Thudmesh
