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
        const auto peakDecay = (double) timeCoefficient (meterFallMs, sampleRate);
        zoomCounter = 0;

        for (std::size_t i = 0; i < fallOver.size(); ++i)
            fallOver[i] = (float) std::pow (peakDecay, (double) i);

        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            display.outputPeak[channel] = 0.0f;
            display.outputRing[channel].clear();
            display.zoomRing[channel].clear();
        }
    }

    void write (std::span<const Stereo> frames) noexcept
    {
        const auto peak = peakAfter (frames);
        display.outputRing[0].pushAll (frames | std::views::transform (&Stereo::left));
        display.outputRing[1].pushAll (frames | std::views::transform (&Stereo::right));

        display.outputPeak[0] = peak.left;
        display.outputPeak[1] = peak.right;

        if (const int zoom = display.scopeZoom; zoom > 0)
            writeZoomed (frames, zoom);
    }

private:
    /** Each frame lifts the meter to its level or lets it fall: what is left at the end is the highest of the
        levels, each fallen for the frames after it, and of the old peak fallen for the whole run.
    */
    Stereo peakAfter (std::span<const Stereo> frames) const noexcept
    {
        const auto numFrames = frames.size();
        const auto fallOfAll = fallOver[numFrames];
        Stereo even { display.outputPeak[0] * fallOfAll, display.outputPeak[1] * fallOfAll }, odd {};
        const auto lift = [] (Stereo& peak, Stereo frame, float fallen)
        {
            peak = { std::max (peak.left, std::abs (frame.left) * fallen),
                     std::max (peak.right, std::abs (frame.right) * fallen) };
        };

        // Two in turn, so that the maxima do not wait on each other.
        std::size_t i = 0;

        for (; i + 1 < numFrames; i += 2)
        {
            lift (even, frames[i], fallOver[numFrames - 1 - i]);
            lift (odd, frames[i + 1], fallOver[numFrames - 2 - i]);
        }

        if (i < numFrames)
            lift (even, frames[i], fallOver[0]);

        return { std::max (even.left, odd.left), std::max (even.right, odd.right) };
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
    std::array<float, maxRunLength + 1> fallOver {}; // by the number of frames fallen
    int zoomCounter = 0;
};

} // namespace Thudmesh
