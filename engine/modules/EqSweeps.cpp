#include "engine/modules/EqModule.h"

#include <algorithm>
#include <bit>

// The EQ in a run in which the matrix moves bands: the bands are stages in series, and those that move take their
// coefficients frame by frame while the rest go through the run as they do unmoved.

namespace Thudmesh
{

void EqModule::sweep (std::span<Stereo> frames, RunSteps& steps) noexcept
{
    steps.step (0);
    const auto bands = bandsOf (steps.designsMoved());

    // The steps leave the bands to this module, which reads what the moving ones are to be in each frame and designs
    // them, several frames of it at once where the processor can.
    steps.stepOverTheRest (frames.size());

    std::array<Sweep, numEqBands> sweeps;
    std::size_t numSweeps = 0;

    for (auto moved = bands; moved != 0; moved &= moved - 1)
        if (const auto band = std::countr_zero (moved); places[(std::size_t) band].isOn)
            sweeps[numSweeps++] = { band, slot.overRun (eqParam (Param::eqFreq1, band)),
                                    slot.overRun (eqParam (Param::eqGain1, band)),
                                    slot.overRun (eqParam (Param::eqQ1, band)) };

    const auto moving = std::span (sweeps).first (numSweeps);

    if (isPlaced && std::ranges::all_of (moving, [this] (const Sweep& sweep) { return sweepsOnePeak (sweep); }))
        return runPeakSweeps (frames, moving, bands);

    runBandSweeps (frames, moving, bands);
}

/** Only where a band changes shape does a frame go alone. */
void EqModule::runBandSweeps (std::span<Stereo> frames, std::span<const Sweep> sweeps, std::uint32_t bands) noexcept
{
    // With every section moving, a stretch is still two frames long.
    static_assert (2 * numEqBands * sectionsPerBand <= movingCapacity);
    SweptRun run (frames, movingCoefficients,
                  [this] (std::span<Stereo> stretch, const MovingSections& moving) { runStages (stretch, moving); });

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        run.makeRoomFor (i);

        // The first frame's designs came with its step.
        for (const auto& sweep : sweeps.first (i > 0 ? sweeps.size() : 0))
            if (sweep.movesAt (i))
                designBand ((std::size_t) sweep.band, sweep.at (i, whole, bandSettings[(std::size_t) sweep.band]));

        if (isPlaced)
            run.keep (i, sections, [=, this] { return listMovingSections (bands); });
        else
            run.runAlone (i, [&] (std::size_t frame) { frames[frame] = process (frames[frame]); });
    }

    run.finish();
}

bool EqModule::sweepsOnePeak (const Sweep& sweep) const noexcept
{
    return sweep.hz.moves() && ! sweep.gainDb.moves() && ! sweep.q.moves()
           && bandDesigns[(std::size_t) sweep.band].onePeak() != nullptr;
}

/** Each band is one section, whose coefficients in every frame are its peak's at that frame's frequency. */
void EqModule::runPeakSweeps (std::span<Stereo> frames, std::span<const Sweep> sweeps, std::uint32_t bands) noexcept
{
    static_assert (numEqBands * maxRunLength <= movingCapacity);
    const auto moving = listMovingSections (bands);

    for (std::size_t k = 0; k < moving.size(); ++k)
        designPeakSweep (sweeps[k], frames.size(), k, moving.size());

    runStages (frames, { moving, movingCoefficients.first (frames.size() * moving.size()) });

    // The designs follow the last frame, as they do frame by frame.
    for (const auto& sweep : sweeps)
    {
        const auto& held = bandSettings[(std::size_t) sweep.band];
        designBand ((std::size_t) sweep.band,
                    whole.offset (held, sweep.hz.at (frames.size() - 1), held.gainDb, held.q));
    }
}

/** The frequency moves in its parameter's steps and often stays on one for several frames: each that it takes is
    designed once, two at a time, which the processor works out side by side.
*/
void EqModule::designPeakSweep (const Sweep& sweep, std::size_t numFrames, std::size_t k,
                                std::size_t numMoving) noexcept
{
    PerFrame<float> hz;
    PerFrame<std::size_t> designOf; // for each frame, the design of its frequency in `hz`
    std::size_t count = 1;
    hz[0] = whole.offsetHz (sweep.hz.at (0));
    designOf[0] = 0;

    for (std::size_t i = 1; i < numFrames; ++i)
    {
        const auto frameHz = whole.offsetHz (sweep.hz.at (i));
        count += ! (frameHz == hz[count - 1]);
        hz[count - 1] = frameHz;
        designOf[i] = count - 1;
    }

    const auto& peak = *bandDesigns[(std::size_t) sweep.band].onePeak();
    PerFrame<BiquadCoefficients> designed;

    for (std::size_t j = 0; j < count; j += 2)
    {
        const auto next = std::min (j + 1, count - 1);
        const auto pair = peak.at (Stereo { hz[j], hz[next] });
        designed[j] = pair[0];
        designed[next] = pair[1];
    }

    for (std::size_t i = 0; i < numFrames; ++i)
        movingCoefficients[i * numMoving + k] = designed[designOf[i]];
}

/** The positions in the series of the sections of these bands, by bit. */
std::span<const std::size_t> EqModule::listMovingSections (std::uint32_t bands) noexcept
{
    std::size_t count = 0;

    for (std::size_t band = 0; band < places.size(); ++band)
        if ((bands >> band & 1u) != 0 && places[band].isOn)
            for (std::size_t k = 0; k < places[band].count; ++k)
                movingSections[count++] = places[band].first + k;

    return std::span (movingSections).first (count);
}

} // namespace Thudmesh
