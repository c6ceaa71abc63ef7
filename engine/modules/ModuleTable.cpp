/*
 * Builds, at compile time, the list of distinct module sounds, with one row for each construct
 * function however many descriptors use it. The macro list first gives an array of functions in
 * descriptor order; the table then walks it beside `moduleDescriptors` and merges entries that
 * share a function. `moduleRows` hands out the filled part.
 */
#include "engine/modules/ModuleTable.h"

#include "engine/modules/AutoFilterModule.h"
#include "engine/modules/BassModules.h"
#include "engine/modules/BitcrusherModule.h"
#include "engine/modules/ClipDistortionModule.h"
#include "engine/modules/CompressorModule.h"
#include "engine/modules/DelayModules.h"
#include "engine/modules/DetunerModule.h"
#include "engine/modules/DistortionModule.h"
#include "engine/modules/DualFilterModule.h"
#include "engine/modules/DynamicsModules.h"
#include "engine/modules/EqModule.h"
#include "engine/modules/FilterModule.h"
#include "engine/modules/LevelModules.h"
#include "engine/modules/PhatFilterModule.h"
#include "engine/modules/PitchModules.h"
#include "engine/modules/PortModules.h"
#include "engine/modules/ReverbModules.h"
#include "engine/modules/SampleModule.h"
#include "engine/modules/ShaperModules.h"
#include "engine/modules/SweepModules.h"

namespace Thudmesh
{

// The sounds whose classes live in headers.
THUDMESH_SOUND (Filter, FilterModule)
THUDMESH_SOUND (Distortion, DistortionModule)
THUDMESH_SOUND (Eq, EqModule)
THUDMESH_SOUND (Compressor, CompressorModule)
THUDMESH_SOUND (TransientShaper, TransientShaperModule)
THUDMESH_SOUND (Limiter, LimiterModule)
THUDMESH_SOUND (Gate, GateModule)
THUDMESH_SOUND (Clipper, ClipperModule)
THUDMESH_SOUND (Gain, GainModule)
THUDMESH_SOUND (Pan, PanModule)
THUDMESH_SOUND (StereoWidth, StereoWidthModule)
THUDMESH_SOUND (Delay, DelayModule)
THUDMESH_SOUND (Reverb, ReverbModule)
THUDMESH_SOUND (Scope, ScopeModule)
THUDMESH_SOUND (Phaser, PhaserModule)
THUDMESH_SOUND (Chorus, ChorusModule)
THUDMESH_SOUND (BandSplit, BandSplitModule)
THUDMESH_SOUND (Sample, SampleModule)
THUDMESH_SOUND (RingMod, RingModModule)
THUDMESH_SOUND (Fm, FmModule)
THUDMESH_SOUND (SampleDelay, SampleDelayModule)
THUDMESH_SOUND (Reverser, ReverserModule)
THUDMESH_SOUND (DcFilter, DcFilterModule)
THUDMESH_SOUND (VolumeShaper, VolumeShaperModule)
THUDMESH_SOUND (ClipDistortion, ClipDistortionModule)
THUDMESH_SOUND (PhatFilter, PhatFilterModule)
THUDMESH_SOUND (AutoFilter, AutoFilterModule)
THUDMESH_SOUND (DualFilter, DualFilterModule)
THUDMESH_SOUND (MonoBass, MonoBassModule)
THUDMESH_SOUND (Flanger, FlangerModule)
THUDMESH_SOUND (Waveshaper, WaveshaperModule)
THUDMESH_SOUND (PitchEnvelope, PitchEnvelopeModule)
THUDMESH_SOUND (AdvancedReverb, AdvancedReverbModule)
THUDMESH_SOUND (Bitcrusher, BitcrusherModule)
THUDMESH_SOUND (Detuner, DetunerModule)
THUDMESH_SOUND (SubGenerator, SubGeneratorModule)
THUDMESH_SOUND (PitchShift, PitchShiftModule)
THUDMESH_SOUND (FundamentalBooster, FundamentalBoosterModule)

// Its address marks the types that pass their input on; nothing calls it.
Module* makeThroughSound (const ModuleSetup&)
{
    return nullptr;
}

namespace
{
using MakeSound = Module* (*) (const ModuleSetup&);

#define THUDMESH_SOUND_OF(Kind, id, name, sound, ...) make##sound##Sound,
// Indexed by descriptor, side by side with `moduleDescriptors`, so both have to keep the same
// order. An entry whose sound is `Eq` becomes `makeEqSound` here, so a sound without a function of
// that name does not compile.
constexpr MakeSound soundOfDescriptor[] { THUDMESH_MODULES (THUDMESH_SOUND_OF) };
#undef THUDMESH_SOUND_OF

// `size` counts the rows filled from the front; those behind it stay zeroed.
struct Rows
{
    std::array<ModuleRow, maxModuleRows> rows {};
    std::size_t size = 0;
};

constexpr Rows table = []
{
    Rows table;

    for (int descriptor = 0; descriptor < numModuleDescriptors; ++descriptor)
    {
        const auto make = soundOfDescriptor[descriptor];
        const auto [kind, variant] = moduleDescriptors[descriptor].type;

        // Types that pass their input on have nothing to construct, so they get no row.
        if (make == makeThroughSound)
            continue;

        const auto end = table.rows.begin() + (std::ptrdiff_t) table.size;
        // The search stops at the filled rows. When nothing matches, the iterator it returns
        // already points at the next free row, which is then written in place.
        auto row = std::find_if (table.rows.begin(), end, [=] (const ModuleRow& r) { return r.construct == make; });

        if (row == end)
        {
            *row = { make, kind, 0, moduleDescriptors[descriptor].ports == ModulePorts::modulated };
            ++table.size;
        }

        // One bit for each variant: descriptors of variants 0 and 2 that share a function leave 1
        // | 4 = 5. A kind that serves every variant sets all 64 bits. A variant of 64 or more
        // would be an invalid shift, which stops the compile because the table is a constant.
        row->variants |= servesEveryVariant (kind) ? ~std::uint64_t {} : std::uint64_t { 1 } << variant;
    }

    return table;
}();

// Strictly less, so at least one row always stays free; raise `maxModuleRows` when new sounds
// reach it.
static_assert (table.size < maxModuleRows);
} // namespace

// The rows come in the order in which their functions first appear among the descriptors. The span
// points into a constant with static lifetime, so callers may keep it.
std::span<const ModuleRow> moduleRows() noexcept
{
    return { table.rows.data(), table.size };
}

} // namespace Thudmesh
