#include "engine/ListenFilter.h"

namespace Thudmesh
{

namespace
{
constexpr float smoothingMs = 10.0f;
constexpr float inaudibleFade = 0.0001f;
constexpr float blendZone = 0.15f; // a shape this near to 0 blends band and notch at their widest
constexpr float widestQ = 0.7f, narrowestQ = 40.0f;

// A smaller move than these does not call for new coefficients.
constexpr float logFreqTolerance = 1.0e-5f, relativeQTolerance = 1.0e-4f;
} // namespace

float listenQ (float shape) noexcept
{
    const auto narrowness = limit ((std::abs (shape) - blendZone) / (1.0f - blendZone), 0.0f, 1.0f);
    return widestQ * std::pow (narrowestQ / widestQ, narrowness);
}

void ListenFilter::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    smoothCoef = 1.0f - timeCoefficient (smoothingMs, sampleRate);
    fade = 0.0f;
    lastLogFreq = lastQ = -1.0f;
    state.reset();
}

void ListenFilter::glide (float share) noexcept
{
    const auto logFreq = std::log (limit (settings.listenFreqHz.load(), 1.0f, std::numeric_limits<float>::max()));
    smoothLogFreq += (logFreq - smoothLogFreq) * share;
    smoothShape += (limit (settings.listenShape.load(), -1.0f, 1.0f) - smoothShape) * share;

    const auto q = listenQ (smoothShape);

    if (std::abs (smoothLogFreq - lastLogFreq) > logFreqTolerance || std::abs (q - lastQ) > q * relativeQTolerance)
    {
        lastLogFreq = smoothLogFreq;
        lastQ = q;
        bandpass = computeBandpassCoefficients (std::exp (smoothLogFreq), q, sampleRate);
    }
}

bool ListenFilter::applyListenFilter (std::span<Stereo> frames) noexcept
{
    const bool isEnabled = settings.listenEnabled;

    if (! isEnabled && ! (fade > 0.0f))
        return true; // as `passesAsTheyAre`, from the one read of the setting

    for (auto frame = frames.begin(); frame != frames.end() && (isEnabled || fade > 0.0f); ++frame)
        *frame = process (*frame, isEnabled);

    return false;
}

Stereo ListenFilter::process (Stereo frame, bool isEnabled) noexcept
{
    // A new gesture starts at its own frequency, not at that of the one before.
    glide (fade > 0.0f ? smoothCoef : 1.0f);
    fade += ((isEnabled ? 1.0f : 0.0f) - fade) * smoothCoef;

    if (! isEnabled && fade < inaudibleFade)
    {
        fade = 0.0f;
        state.reset();
        return frame;
    }

    const auto band = processBiquadDf1 (state, frame, bandpass);
    const auto notchShare = limit ((blendZone - smoothShape) / (2.0f * blendZone), 0.0f, 1.0f);
    return finiteOrZero (crossfade (frame, crossfade (band, frame - band, notchShare), fade));
}

} // namespace Thudmesh
