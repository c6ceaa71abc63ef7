#include "engine/modules/EqModule.h"

#include "engine/dsp/RunArithmetic.h"

#include <algorithm>
#include <bit>

namespace Thudmesh
{

void EqModule::updatePart (int part) noexcept
{
    if (part == 0)
        readWhole();
    else if (places[(std::size_t) part - 1].isActive)
        designBand ((std::size_t) part - 1);
}

void EqModule::readWhole() noexcept
{
    whole = EqWhole::read ([this] (Param param) { return slot.modulated (param); });
    outputGain.get (slot.modulated (Param::eqGainOut));
    passes.setPasses (slot.passes());

    for (int band = 0; band < numEqBands; ++band)
    {
        auto& place = places[(std::size_t) band];
        const auto isActive = band < whole.numBands && ! slot.isOn (eqParam (Param::eqBypass1, band));
        isPlaced &= isActive == place.isActive;
        place.isActive = isActive;

        // Read with the whole, so that a band that a route sweeps reads only what the route moves.
        if (isActive)
            bandSettings[(std::size_t) band] =
                whole.readBand ([this] (Param param) { return slot.plain (param); }, band);
    }
}

void EqModule::designBand (std::size_t band) noexcept
{
    designBand (band, readBand ((int) band));
}

void EqModule::designBand (std::size_t band, const EqBandSettings& settings) noexcept
{
    // A band whose design stays has its coefficients in its sections already, or is yet to be placed.
    if (! designs[band].make (settings, sampleRate))
        return;

    const auto& design = *designs[band];
    auto& place = places[band];

    // A band that keeps its shape only has its coefficients written again.
    if (isPlaced && design.shape() == place.shape)
        design.toSections (std::span (sections).subspan (place.first), (std::uint32_t) (band * sectionsPerBand));
    else
        isPlaced = false;
}

EqBandSettings EqModule::readBand (int band) const noexcept
{
    const auto& held = bandSettings[(std::size_t) band];
    const auto read = [this] (Param param, float unmoved)
    { return slot.isMoved (param) ? slot.modulated (param) : unmoved; };

    return whole.offset (held, read (eqParam (Param::eqFreq1, band), held.hz),
                         read (eqParam (Param::eqGain1, band), held.gainDb),
                         read (eqParam (Param::eqQ1, band), held.q));
}

void EqModule::placeSections() noexcept
{
    numSections = 0;

    for (std::size_t band = 0; band < places.size(); ++band)
    {
        auto& place = places[band];

        if (! place.isActive)
            continue;

        const auto& design = *designs[band];
        place.first = numSections;
        place.shape = design.shape();
        place.count =
            design.toSections (std::span (sections).subspan (numSections), (std::uint32_t) (band * sectionsPerBand));
        numSections += place.count;
    }

    ++layout;
    isPlaced = true;
}

Stereo EqModule::process (Stereo x) noexcept
{
    if (! isPlaced) [[unlikely]]
        placeSections();

    push (slot.display.eqAnalysisRings.input, x);
    const auto series = std::span (sections).first (numSections);

    for (auto& pass : passes)
        x = pass.chain.process (x, series, layout);

    const auto y = finiteOrZero (x * *outputGain);
    push (slot.display.eqAnalysisRings.output, y);
    return y;
}

void EqModule::processRun (std::span<Stereo> frames, std::size_t) noexcept
{
    if (! isPlaced) [[unlikely]]
        placeSections();

    runStages (frames, {});
}

/** The bands are stages in series: those that move take their coefficients frame by frame while the rest go through
    the run as they do unmoved. Only where a band changes shape, or the whole moves, does a frame go alone.
*/
void EqModule::processMovingRun (std::span<Stereo> frames, RunSteps& steps) noexcept
{
    steps.step (0);
    const auto movingParts = steps.movingParts();

    if ((movingParts & 1u) != 0)
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            if (i > 0)
                steps.step (i);

            frames[i] = process (frames[i]);
        }

        return;
    }

    // With every section moving, a stretch is still two frames long.
    static_assert (2 * numEqBands * sectionsPerBand <= movingCapacity);
    std::size_t start = 0, numMoving = 0; // `start` is the first frame not yet run
    auto isListed = false;

    const auto runFrom = [&] (std::size_t end)
    {
        const auto run = frames.subspan (start, end - start);
        runStages (run,
                   { std::span (movingSections).first (numMoving), movingCoefficients.first (run.size() * numMoving) });
        start = end;
    };

    // The steps leave the bands to the loop below, which reads what the moving ones are to be in each frame and
    // designs them, several frames of it at once where the processor can.
    steps.stepOver (1, frames.size());

    std::array<Sweep, numEqBands> sweeps;
    std::size_t numSweeps = 0;

    for (auto bands = movingParts >> 1; bands != 0; bands &= bands - 1)
        if (const auto band = std::countr_zero (bands); places[(std::size_t) band].isActive)
            sweeps[numSweeps++] = { band, slot.aheadOf (eqParam (Param::eqFreq1, band)),
                                    slot.aheadOf (eqParam (Param::eqGain1, band)),
                                    slot.aheadOf (eqParam (Param::eqQ1, band)) };

    const auto moving = std::span (sweeps).first (numSweeps);

    if (isPlaced && std::ranges::all_of (moving, [this] (const Sweep& sweep) { return sweepsOnePeak (sweep); }))
        return runPeakSweeps (frames, moving, movingParts >> 1);

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        // Before this frame's designs, which the stretch's run would take for the last frame before.
        if (isListed && (i - start + 1) * numMoving > movingCoefficients.size())
            runFrom (i);

        for (const auto& sweep : moving.first (i > 0 ? numSweeps : 0))
        {
            if (! sweep.movesAt (i))
                continue;

            const auto& held = bandSettings[(std::size_t) sweep.band];
            designBand ((std::size_t) sweep.band, whole.offset (held, sweep.hz != nullptr ? sweep.hz[i] : held.hz,
                                                                sweep.gainDb != nullptr ? sweep.gainDb[i] : held.gainDb,
                                                                sweep.q != nullptr ? sweep.q[i] : held.q));
        }

        if (! isPlaced)
        {
            runFrom (i);
            frames[i] = process (frames[i]);
            start = i + 1;
            isListed = false;
            continue;
        }

        if (! isListed)
        {
            numMoving = listMovingSections (movingParts >> 1);
            isListed = true;
        }

        for (std::size_t k = 0; k < numMoving; ++k)
            movingCoefficients[(i - start) * numMoving + k] = sections[movingSections[k]].coefficients;
    }

    runFrom (frames.size());
}

bool EqModule::sweepsOnePeak (const Sweep& sweep) const noexcept
{
    return sweep.hz != nullptr && sweep.gainDb == nullptr && sweep.q == nullptr
           && designs[(std::size_t) sweep.band].onePeak() != nullptr;
}

/** Each band is one section, whose coefficients in every frame are its peak's at that frame's frequency. */
void EqModule::runPeakSweeps (std::span<Stereo> frames, std::span<const Sweep> sweeps, std::uint32_t bands) noexcept
{
    static_assert (numEqBands * maxRunLength <= movingCapacity);
    const auto numMoving = listMovingSections (bands);

    for (std::size_t k = 0; k < numMoving; ++k)
    {
        // The frequency moves in its parameter's steps and often stays on one for several frames: each that it
        // takes is designed once, two at a time, which the processor works out side by side.
        PerFrame<float> hz;
        PerFrame<std::size_t> designOf; // for each frame, the design of its frequency in `hz`
        std::size_t count = 1;
        hz[0] = whole.offsetHz (sweeps[k].hz[0]);
        designOf[0] = 0;

        for (std::size_t i = 1; i < frames.size(); ++i)
        {
            const auto frameHz = whole.offsetHz (sweeps[k].hz[i]);
            count += ! (frameHz == hz[count - 1]);
            hz[count - 1] = frameHz;
            designOf[i] = count - 1;
        }

        const auto& peak = *designs[(std::size_t) sweeps[k].band].onePeak();
        PerFrame<BiquadCoefficients> designed;

        for (std::size_t j = 0; j < count; j += 2)
        {
            const auto next = std::min (j + 1, count - 1);
            const auto pair = peak.at (Stereo { hz[j], hz[next] });
            designed[j] = pair[0];
            designed[next] = pair[1];
        }

        for (std::size_t i = 0; i < frames.size(); ++i)
            movingCoefficients[i * numMoving + k] = designed[designOf[i]];
    }

    runStages (frames,
               { std::span (movingSections).first (numMoving), movingCoefficients.first (frames.size() * numMoving) });

    // The designs follow the last frame, as they do frame by frame.
    for (const auto& sweep : sweeps)
    {
        const auto& held = bandSettings[(std::size_t) sweep.band];
        designBand ((std::size_t) sweep.band, whole.offset (held, sweep.hz[frames.size() - 1], held.gainDb, held.q));
    }
}

/** The positions in the series of the sections of these bands, by bit, and how many there are. */
std::size_t EqModule::listMovingSections (std::uint32_t bands) noexcept
{
    std::size_t count = 0;

    for (std::size_t band = 0; band < places.size(); ++band)
        if ((bands >> band & 1u) != 0 && places[band].isActive)
            for (std::size_t k = 0; k < places[band].count; ++k)
                movingSections[count++] = places[band].first + k;

    return count;
}

void EqModule::runStages (std::span<Stereo> frames, const MovingSections& moving) noexcept
{
    if (frames.empty())
        return;

    auto& rings = slot.display.eqAnalysisRings;
    pushAll (rings.input, frames);
    const auto series = std::span (sections).first (numSections);

    for (auto& pass : passes)
        if (moving.at.empty())
            pass.chain.processRun (frames, series, layout);
        else
            pass.chain.processRun (frames, series, layout, moving);

    scaleFinite (frames, *outputGain);
    pushAll (rings.output, frames);
}

} // namespace Thudmesh
