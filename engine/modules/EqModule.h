#pragma once

#include "engine/dsp/EqBand.h"
#include "engine/dsp/Memo.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

class EqModule final : public Module
{
public:
    explicit EqModule (const ModuleSetup& setup) : Module (setup), passes (setup.arena) {}

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void reset() noexcept override { passes.reset(); }

private:
    struct Pass
    {
        explicit Pass (Arena& arena) : bands (makeArray<EqBandState, numEqBands> (arena)) {}

        void reset() noexcept
        {
            for (auto& band : bands)
                band.reset();
        }

        std::array<EqBandState, numEqBands> bands;
    };

    EqBandSettings readBand (int band, bool isEasy, float gainOffsetDb) const noexcept;

    Memo<&semitonesToRatio> frequencyFactor;
    Memo<&dbToGain> outputGain;
    std::array<std::size_t, numEqBands> activeBands {};
    std::size_t numActiveBands = 0;
    std::array<Memo<&EqBandCoefficients::make>, numEqBands> designs;
    PassStack<Pass> passes;
};

} // namespace Thudmesh
