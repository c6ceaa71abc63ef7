#pragma once

#include "engine/EngineContext.h"
#include "engine/dsp/simd/RunArithmetic.h"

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
        silentFrames = 0;

        for (std::size_t i = 0; i < fallen.size(); ++i)
            fallen[i] = Stereo::both ((float) std::pow (peakDecay, (double) (maxRunLength - i)));

        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            display.outputPeak[channel] = 0.0f;
            display.outputRing[channel].clear();
            display.zoomRing[channel].clear();
        }
    }

    /** `isSilent` if the frames are known to be silence. */
    void write (std::span<const Stereo> frames, bool isSilent) noexcept
    {
        // Once the rings hold nothing but silence, more of it only moves them on.
        if (isSilent && silentFrames >= (std::size_t) AnalysisRing::size && display.outputPeak[0] == 0.0f
            && display.outputPeak[1] == 0.0f)
        {
            for (auto& ring : display.outputRing)
                ring.skip (frames.size());
        }
        else
        {
            const auto peak = peakAfter (frames);
            pushAll (display.outputRing, frames);

            display.outputPeak[0] = peak.left;
            display.outputPeak[1] = peak.right;
        }

        silentFrames = isSilent ? silentFrames + frames.size() : 0;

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
        const auto* fall = fallen.data() + (maxRunLength + 1 - numFrames); // of each frame of the run
        const auto peak = Stereo { display.outputPeak[0], display.outputPeak[1] } * fallen[maxRunLength - numFrames];
        return highestScaled (frames, fall, peak);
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
    std::array<Stereo, maxRunLength + 1> fallen {}; // the ith of both channels fallen by maxRunLength - i frames
    int zoomCounter = 0;
    std::size_t silentFrames = 0; // written last, in a row
};

} // namespace Thudmesh
