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

namespace
{
template <typename Class>
Module* construct (const ModuleSetup& setup)
{
    static_assert (alignof (Class) <= Arena::alignment);
    return new (setup.arena.takeBytes (sizeof (Class))) Class (setup);
}

/** Every type of a kind. */
template <typename Class>
constexpr ModuleRow row (ModuleKind kind) noexcept
{
    return { construct<Class>, kind, ~std::uint64_t {} };
}

/** One or more dynamics or utility types. */
template <typename Class, typename Type, std::same_as<Type>... More>
constexpr ModuleRow row (Type type, More... more) noexcept
{
    constexpr std::uint64_t one = 1;
    constexpr auto kind = std::is_same_v<Type, DynamicsType> ? ModuleKind::dynamics : ModuleKind::utility;
    return { construct<Class>, kind, ((one << (int) type) | ... | (one << (int) more)) };
}

constexpr ModuleRow rows[] {
    row<FilterModule> (ModuleKind::filter),
    row<DistortionModule> (ModuleKind::distortion),
    row<EqModule> (ModuleKind::eq),

    row<CompressorModule> (DynamicsType::easyCompressor, DynamicsType::advancedCompressor),
    row<TransientShaperModule> (DynamicsType::transientShaper),
    row<LimiterModule> (DynamicsType::limiter),
    row<GateModule> (DynamicsType::gate),
    row<ClipperModule> (DynamicsType::clipper),

    row<GainModule> (UtilityType::gain, UtilityType::groupOut),
    row<PanModule> (UtilityType::pan),
    row<StereoWidthModule> (UtilityType::stereoWidth),
    row<DelayModule> (UtilityType::delay),
    row<ReverbModule> (UtilityType::reverb),
    row<ScopeModule> (UtilityType::scope),
    row<PhaserModule> (UtilityType::phaser),
    row<ChorusModule> (UtilityType::chorus),
    row<BandSplitModule> (UtilityType::bandSplit),
    row<SampleModule> (UtilityType::sample),
    row<RingModModule> (UtilityType::ringMod).withModulator(),
    row<FmModule> (UtilityType::fm).withModulator(),
    row<SampleDelayModule> (UtilityType::sampleDelay),
    row<ReverserModule> (UtilityType::reverser),
    row<DcFilterModule> (UtilityType::dcFilter),
    row<VolumeShaperModule> (UtilityType::volumeShaper),
    row<ClipDistortionModule> (UtilityType::clipDistortion),
    row<PhatFilterModule> (UtilityType::phatFilter),
    row<AutoFilterModule> (UtilityType::autoFilter),
    row<DualFilterModule> (UtilityType::dualFilter),
    row<MonoBassModule> (UtilityType::monoBass),
    row<FlangerModule> (UtilityType::flanger),
    row<WaveshaperModule> (UtilityType::waveshaper),
    row<PitchEnvelopeModule> (UtilityType::pitchEnvelope),
    row<AdvancedReverbModule> (UtilityType::advancedReverb),
    row<BitcrusherModule> (UtilityType::bitcrusher),
    row<DetunerModule> (UtilityType::detuner),
    row<SubGeneratorModule> (UtilityType::subGenerator),
    row<PitchShiftModule> (UtilityType::pitchShift),
    row<FundamentalBoosterModule> (UtilityType::fundamentalBooster),
};

static_assert (std::size (rows) <= maxModuleRows);
} // namespace

std::span<const ModuleRow> moduleRows() noexcept
{
    return rows;
}

} // namespace Thudmesh
