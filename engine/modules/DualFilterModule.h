/*
 * Filters the signal with two units, in series or in parallel, over one or more passes. update has
 * to run first, as it designs both units, and all passes share these designs. The filter memories
 * lie in one VoicePair for each pass. Each unit has a mix of its own, and a further mix spans the
 * pair.
 */
#pragma once

#include "engine/dsp/DualFilterSettings.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

/** Two filters of any type, one after the other or side by side. */
class DualFilterModule final : public Module
{
public:
    explicit DualFilterModule (const ModuleSetup& setup) : Module (setup), passes (setup.arena, sampleRate) {}

    void update() noexcept override
    {
        const auto valueOf = [this] (Param param) { return slot.modulated (param); };

        unitA.design.update (readDualFilter (valueOf, DualFilterUnit::a));
        unitB.design.update (readDualFilter (valueOf, DualFilterUnit::b));
        unitA.mix = fromPercent (slot.modulated (Param::dualFilterAMix));
        unitB.mix = fromPercent (slot.modulated (Param::dualFilterBMix));
        isParallel = slot.choice<DualFilterRouting> (Param::dualFilterRouting) == DualFilterRouting::parallel;
        mix = fromPercent (slot.modulated (Param::dualFilterMix));
        passes.setPasses (slot.passes());
    }

    Stereo process (Stereo x) noexcept override
    {
        for (auto& pair : passes)
        {
            const auto a = processDualFilterUnit (pair.a, x, unitA);
            const auto b = processDualFilterUnit (pair.b, isParallel ? x : a, unitB);
            // The half keeps the level of two parallel units: with both at a mix of 0, 0.5 * (x +
            // x) is x again. The outer crossfade starts from this pass's input, not from that of
            // the module.
            x = finiteOrZero (crossfade (x, isParallel ? 0.5f * (a + b) : b, mix));
        }

        return x;
    }

    void reset() noexcept override { passes.reset(); }

    // Clears only the cascades, where reset goes through the full reset of both voices.
    void noteOn() noexcept override
    {
        for (auto& pair : passes.used())
        {
            pair.a.clearCascades();
            pair.b.clearCascades();
        }
    }

private:
    struct Unit
    {
        FilterDesign design;
        float mix = 0.0f;
    };

    struct VoicePair
    {
        VoicePair (Arena& arena, double rate) : a (arena, rate), b (arena, rate) {}

        void reset() noexcept
        {
            a.reset();
            b.reset();
        }

        FilterVoice a, b;
    };

    // The voice runs even at a mix of 0, so its memory follows the signal and is up to date when
    // the mix is raised.
    static Stereo processDualFilterUnit (FilterVoice& voice, Stereo x, const Unit& unit) noexcept
    {
        return crossfade (x, voice.process (x, unit.design), unit.mix);
    }

    bool isParallel = false;
    float mix = 0.0f;
    // Can read sampleRate here because the Module base is constructed before these members.
    Unit unitA { FilterDesign (sampleRate) }, unitB { FilterDesign (sampleRate) };
    PassStack<VoicePair> passes;
};

} // namespace Thudmesh
