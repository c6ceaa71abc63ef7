#pragma once

#include "engine/EngineContext.h"

#include <ranges>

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

    void write (std::span<const Stereo> frames) noexcept
    {
        Stereo peak { display.outputPeak[0], display.outputPeak[1] };

        for (const auto frame : frames)
            peak = { follow (peak.left, frame.left), follow (peak.right, frame.right) };

        display.outputRing[0].pushAll (frames | std::views::transform (&Stereo::left));
        display.outputRing[1].pushAll (frames | std::views::transform (&Stereo::right));

        display.outputPeak[0] = peak.left;
        display.outputPeak[1] = peak.right;

        if (const int zoom = display.scopeZoom; zoom > 0)
            writeZoomed (frames, zoom);
    }

private:
    float follow (float peak, float sample) const noexcept
    {
        return std::abs (sample) > peak ? std::abs (sample) : peak * peakDecay;
    }

    void writeZoomed (std::span<const Stereo> frames, int zoom) noexcept
    {
        constexpr int widestZoom = 4;
        const auto framesPerValue = 1 << (2 * std::min (zoom, widestZoom));

        for (const auto frame : frames)
        {
            if (++zoomCounter >= framesPerValue)
            {
                zoomCounter = 0;
                push (display.zoomRing, frame);
            }
        }
    }

    EngineDisplay& display;
    float peakDecay = 0.9997f;
    int zoomCounter = 0;
};

} // namespace Thudmesh
