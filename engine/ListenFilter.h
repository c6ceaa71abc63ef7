#pragma once

#include "engine/EngineDisplay.h"
#include "engine/dsp/Biquad.h"

namespace Thudmesh
{

/** The Q of the band, or of the notch, for a `listenShape`. */
float listenQ (float shape) noexcept;

/** Lets the analysers solo or cut one part of the spectrum. It fades and glides, so that dragging does not click. */
class ListenFilter
{
public:
    explicit ListenFilter (const EngineDisplay& engineDisplay) noexcept : settings (engineDisplay) {}

    void prepare (double sampleRate) noexcept;

    /** Whether listening is off and has faded out, so that frames pass as they are. */
    bool passesAsTheyAre() const noexcept { return ! settings.listenEnabled && ! (fade > 0.0f); }

    /** In place. Costs nothing while the frames pass as they are, and then says so. */
    bool applyListenFilter (std::span<Stereo> frames) noexcept;

private:
    Stereo process (Stereo frame, bool isEnabled) noexcept;
    void glide (float share) noexcept;

    const EngineDisplay& settings;
    double sampleRate = defaultSampleRate;
    float smoothCoef = 0.002f; // of the fade and the glide
    float fade = 0.0f;
    float smoothLogFreq = 0.0f, smoothShape = 0.0f;
    float lastLogFreq = -1.0f, lastQ = -1.0f;
    BiquadCoefficients bandpass {};
    StereoBiquadState state;
};

} // namespace Thudmesh
