#include "engine/modules/EqModule.h"

#include "engine/dsp/simd/RunArithmetic.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Thudmesh
{

namespace
{
constexpr auto bandReads = []
{
    std::array<std::array<Param, 3>, numEqBands> reads {};

    for (int band = 0; band < numEqBands; ++band)
        reads[(std::size_t) band] = { eqParam (Param::eqFreq1, band), eqParam (Param::eqGain1, band),
                                      eqParam (Param::eqQ1, band) };

    return reads;
}();

// The EQ's own values lie side by side, from band 1's type to the band count; the stack is the slot's.
constexpr auto allReads = []
{
    std::array<Param, EqModule::numReads> reads { Param::stack };

    for (std::size_t i = 1; i < reads.size(); ++i)
        reads[i] = Param ((int) Param::eqType1 + (int) i - 1);

    return reads;
}();

constexpr auto designTable = []
{
    std::array<DesignReads, EqModule::numDesigns> table {}; // the whole's reads all that the bands' do not

    for (int band = 0; band < numEqBands; ++band)
        table[(std::size_t) EqModule::designOf (band)] = bandReads[(std::size_t) band];

    return table;
}();
} // namespace

std::span<const DesignReads> EqModule::designs() const noexcept
{
    return designTable;
}

void EqModule::update() noexcept
{
    if (readsStay())
        return;

    for (int design = 0; design < numDesigns; ++design)
        updateDesign (design);
}

/** Whether no route moves the slot and every value read is as the last block that no route moved found it: the
    designs and the sections then stand as they are.
*/
bool EqModule::readsStay() noexcept
{
    if (slot.isAnyMoved())
    {
        areReadsKept = false;
        return false;
    }

    auto isSame = std::exchange (areReadsKept, true) && isPlaced;

    for (std::size_t i = 0; i < numReads; ++i)
    {
        const auto value = slot.stored (allReads[i]);
        isSame &= std::bit_cast<std::uint32_t> (value) == std::bit_cast<std::uint32_t> (lastReads[i]);
        lastReads[i] = value;
    }

    return isSame;
}

void EqModule::updateDesign (int design) noexcept
{
    if (design == wholeDesign)
        readWhole();
    else if (const auto band = (std::size_t) bandOf (design); places[band].isOn)
        designBand (band);
}

void EqModule::readWhole() noexcept
{
    whole = EqWhole::read ([this] (Param param) { return slot.modulated (param); });
    outputGain.get (slot.modulated (Param::eqGainOut));
    passes.setPasses (slot.passes());

    for (int band = 0; band < numEqBands; ++band)
    {
        auto& place = places[(std::size_t) band];
        const auto isOn = band < whole.numBands && ! slot.isOn (eqParam (Param::eqBypass1, band));
        isPlaced &= isOn == place.isOn;
        place.isOn = isOn;

        // Read with the whole, so that a band that a route sweeps reads only what the route moves.
        if (isOn)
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
    if (! bandDesigns[band].make (settings, sampleRate))
        return;

    const auto& design = *bandDesigns[band];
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

        if (! place.isOn)
            continue;

        const auto& design = *bandDesigns[band];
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

void EqModule::processRun (std::span<Stereo> frames, RunSteps& steps) noexcept
{
    // While the whole moves, every band is made again in each frame that it moves.
    if (steps.isMoving() && (steps.designsMoved() & 1u << wholeDesign) != 0)
        return Module::processRun (frames, steps);

    if (steps.isMoving())
        return sweep (frames, steps);

    if (! isPlaced) [[unlikely]]
        placeSections();

    runStages (frames, {});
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
