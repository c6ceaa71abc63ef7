/*
 * Compresses the sound as one full band or, in the Ott mode, band by band, and hands levels and
 * histories to the display. update picks the mode and refreshes only the settings which that mode
 * reads, so it has to run before the first sample and after a change of mode. process and
 * processRun work on the same detectors and settings, so a move from one path to the other carries
 * the levels on.
 */
#pragma once

#include "engine/dsp/Memo.h"
#include "engine/dsp/OttCompressor.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

/** The Easy and the Advanced Compressor. They share a detector, so that a switch between them does not restart it. */
class CompressorModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        isAdvanced = slot.choice<DynamicsType> (Param::dynKind) == DynamicsType::advancedCompressor;
        // The Ott mode counts only under the advanced type, so a mode left on Ott has no effect on
        // the easy compressor.
        isOtt = isAdvanced && slot.choice<AdvCompressorMode> (Param::dynAdvMode) == AdvCompressorMode::ott;

        if (isOtt)
            updateOtt();
        else
            updateFullBand();
    }

    Stereo process (Stereo x) noexcept override
    {
        const auto y = isOtt ? compressBands (x) : compressFullBand (x);

        if (isAdvanced)
        {
            push (slot.display.compressorInHistory, x);
            push (slot.display.compressorOutHistory, y);
        }

        return y;
    }

    /** While nothing moves, a full-band compressor takes the whole run at once; otherwise frame by frame. */
    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        // compressRun knows one full-band design for the whole run, so neither the bands nor a
        // moving setting can go through it.
        if (isOtt || steps.isMoving())
            return Module::processRun (frames, steps);

        steps.step (0);
        // The run is compressed in place, so the input has to be saved first for its history. The
        // easy type keeps no history and skips the copy.
        PerFrame<Stereo> dry;

        if (isAdvanced)
            std::ranges::copy (frames, dry.begin());

        compressRun (frames, compressorDetector, settings);
        showFullBand();

        // Both histories together after the run, so that the editor never sees one far ahead of the other.
        if (isAdvanced)
        {
            pushAll (slot.display.compressorInHistory, std::span (dry).first (frames.size()));
            pushAll (slot.display.compressorOutHistory, frames);
        }
    }

    // Clears both compressors, whichever is active, so that a later change of mode does not meet
    // levels from before the reset.
    void reset() noexcept override
    {
        compressorDetector = {};
        ottState = {};
    }

private:
    void updateFullBand() noexcept
    {
        // The easy type gets a knee of 0 and no rms detection, whatever the advanced parameters
        // are set to.
        settings = { .thresholdDb = slot.modulated (Param::dynThreshold),
                     .ratio = slot.modulated (Param::dynRatio),
                     .kneeDb = isAdvanced ? slot.modulated (Param::dynAdvKnee) : 0.0f,
                     .rms = isAdvanced
                            && slot.choice<AdvCompressorDetector> (Param::dynAdvDetect) == AdvCompressorDetector::rms,
                     .ballistics = ballistics.get (slot.modulated (Param::dynAttack),
                                                   slot.modulated (Param::dynRelease), sampleRate),
                     .makeupGain = makeup.get (slot.modulated (Param::dynMakeup)) };
    }

    void updateOtt() noexcept
    {
        // Of the two times only the attack is read here. The release, threshold, ratio and makeup
        // parameters belong to the full-band settings.
        ottSettings = { .split = split.get (slot.modulated (Param::dynOttLowMidFreq),
                                            slot.modulated (Param::dynOttMidHighFreq), sampleRate),
                        .ballistics = ottBallistics.get (slot.modulated (Param::dynAttack), sampleRate),
                        .depth = fromPercent (slot.modulated (Param::dynOttDepth)),
                        .bandGains = { lowGain.get (slot.modulated (Param::dynOttLowGain)),
                                       midGain.get (slot.modulated (Param::dynOttMidGain)),
                                       highGain.get (slot.modulated (Param::dynOttHighGain)) } };
    }

    Stereo compressFullBand (Stereo x) noexcept
    {
        // Each channel has its own detector, so a peak on the left does not turn the right down.
        const Stereo y { processAdvancedCompressor (compressorDetector[0], x.left, settings),
                         processAdvancedCompressor (compressorDetector[1], x.right, settings) };

        showFullBand();
        return y;
    }

    void showFullBand() noexcept
    {
        // Shows the left channel alone. After a whole run, these are the values of its last frame.
        slot.display.gainChangeDb = compressorDetector[0].gainChangeDb;
        slot.display.compressorInputLevel = compressorDetector[0].level (settings.rms);
    }

    Stereo compressBands (Stereo x) noexcept
    {
        const auto y = processOttCompressor (ottState, x, ottSettings);

        // Copies the gains at index 0 of each band; the other channel's gains are not shown.
        for (std::size_t band = 0; band < ottState.bands.size(); ++band)
        {
            slot.display.downGainDb[band] = ottState.bands[band][0].downGainDb;
            slot.display.upGainDb[band] = ottState.bands[band][0].upGainDb;
        }

        return y;
    }

    bool isAdvanced = false, isOtt = false;

    CompressorSettings settings {};
    PerChannel<CompressorDetector> compressorDetector;
    Memo<&Ballistics::make> ballistics;
    Memo<&dbToGain> makeup;

    OttSettings ottSettings {};
    OttState ottState;
    Memo<&ThreeBandSplitter::Coefficients::make> split;
    Memo<&OttSettings::ballisticsFor> ottBallistics;
    Memo<&dbToGain> lowGain, midGain, highGain;
};

} // namespace Thudmesh
