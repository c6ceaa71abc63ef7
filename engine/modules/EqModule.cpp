#include "engine/modules/EqModule.h"

namespace Thudmesh
{

void EqModule::update() noexcept
{
    const auto isEasy = slot.choice<EqMode> (Param::eqMode) == EqMode::easy;
    const auto numBands = isEasy ? numEasyEqBands : slot.index (Param::eqBandCount);
    const auto gainOffsetDb = slot.modulated (Param::eqOffset);

    frequencyFactor.get (slot.modulated (Param::eqFreqOffset));
    outputGain.get (slot.modulated (Param::eqGainOut));
    passes.setPasses (slot.passes());
    numActiveBands = 0;

    for (int band = 0; band < numBands; ++band)
    {
        if (slot.isOn (eqParam (Param::eqBypass1, band)))
            continue;

        designs[(std::size_t) band].get (readBand (band, isEasy, gainOffsetDb), sampleRate);
        activeBands[numActiveBands++] = (std::size_t) band;
    }
}

EqBandSettings EqModule::readBand (int band, bool isEasy, float gainOffsetDb) const noexcept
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

Stereo EqModule::process (Stereo x) noexcept
{
    push (slot.display.eqAnalysisRings.input, x);

    for (auto& pass : passes)
        for (const auto band : std::span (activeBands).first (numActiveBands))
            x = pass.bands[band].process (x, *designs[band]);

    const auto y = finiteOrZero (x * *outputGain);
    push (slot.display.eqAnalysisRings.output, y);
    return y;
}

} // namespace Thudmesh
