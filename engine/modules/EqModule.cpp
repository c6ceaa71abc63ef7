#include "engine/modules/EqModule.h"

#include <ranges>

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
    isEasy = slot.choice<EqMode> (Param::eqMode) == EqMode::easy;
    const auto numBands = isEasy ? numEasyEqBands : slot.index (Param::eqBandCount);
    gainOffsetDb = slot.modulated (Param::eqOffset);

    frequencyFactor.get (slot.modulated (Param::eqFreqOffset));
    outputGain.get (slot.modulated (Param::eqGainOut));
    passes.setPasses (slot.passes());

    for (int band = 0; band < numEqBands; ++band)
    {
        auto& place = places[(std::size_t) band];
        const auto isActive = band < numBands && ! slot.isOn (eqParam (Param::eqBypass1, band));
        isPlaced &= isActive == place.isActive;
        place.isActive = isActive;
    }
}

void EqModule::designBand (std::size_t band) noexcept
{
    const auto& design = designs[band].get (readBand ((int) band), sampleRate);
    auto& place = places[band];

    // A band that keeps its shape only has its coefficients written again.
    if (isPlaced && design.shape() == place.shape)
        design.toSections (std::span (sections).subspan (place.first), (std::uint32_t) (band * sectionsPerBand));
    else
        isPlaced = false;
}

EqBandSettings EqModule::readBand (int band) const noexcept
{
    const auto storedType = slot.choice<EqBandType> (eqParam (Param::eqType1, band));
    const auto type = isEasy ? easyEqBandType (band, storedType) : storedType;

    // Only for M-Shape are the low and high values gains.
    const auto sideOffsetDb = type == EqBandType::mShape ? gainOffsetDb : 0.0f;

    return { .type = type,
             .hz = clampAudible (slot.modulated (eqParam (Param::eqFreq1, band)) * *frequencyFactor),
             .gainDb = slot.modulated (eqParam (Param::eqGain1, band)) + gainOffsetDb,
             .q = slot.modulated (eqParam (Param::eqQ1, band)),
             .slopeIndex = slot.index (eqParam (Param::eqSlope1, band)),
             .lowDb = slot.plain (eqParam (Param::eqLowGain1, band)) + sideOffsetDb,
             .highDb = slot.plain (eqParam (Param::eqHighGain1, band)) + sideOffsetDb,
             .resonatorMode = slot.choice<EqResonatorMode> (eqParam (Param::eqResMode1, band)) };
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

    auto& rings = slot.display.eqAnalysisRings;
    rings.input[0].pushAll (frames | std::views::transform (&Stereo::left));
    rings.input[1].pushAll (frames | std::views::transform (&Stereo::right));

    for (auto& pass : passes)
        pass.chain.processRun (frames, std::span (sections).first (numSections), layout);

    for (auto& frame : frames)
        frame = finiteOrZero (frame * *outputGain);

    rings.output[0].pushAll (frames | std::views::transform (&Stereo::left));
    rings.output[1].pushAll (frames | std::views::transform (&Stereo::right));
}

} // namespace Thudmesh
