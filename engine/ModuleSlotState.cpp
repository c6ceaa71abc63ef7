#include "engine/ModuleSlotState.h"

#include "engine/dsp/RunArithmetic.h"

#include <bit>

namespace Thudmesh
{

namespace
{
constexpr float outputCeiling = 8.0f; // keeps a feedback loop from running away

/** At full wet the module's output passes as it is, which a crossfade would round. */
Stereo mixWet (Stereo dry, Stereo processed, float wet) noexcept
{
    return wet < 1.0f ? crossfade (dry, processed, wet) : processed;
}
} // namespace

ModuleSlotState::ModuleSlotState (int slotIndex, const EngineContext& engine, const SlotOffsets& offsets,
                                  SlotDisplay& display, Signals& allSignals, Arena& memory)
    : index (slotIndex), signals (allSignals), out (signals[Signals::out (index)]),
      context (slotIndex, engine, offsets, display), arena (memory)
{
    display.resetMeters();
}

ModuleSlotState::~ModuleSlotState()
{
    stopPlayback(); // the display outlives the slot

    for (auto* built : modules)
        if (built != nullptr)
            std::destroy_at (built);

    // Clearing the rings of an unused slot would only make them resident.
    if (hasRun)
        context.display.clearRings();
}

Module* ModuleSlotState::build (std::size_t rowIndex)
{
    if (modules[rowIndex] == nullptr)
        modules[rowIndex] = moduleRows()[rowIndex].construct ({ context, arena, context.engine.sampleRate });

    return modules[rowIndex];
}

void ModuleSlotState::select (ModuleType newType) noexcept
{
    const auto rows = moduleRows();
    const auto found =
        std::ranges::find_if (rows, [=] (const ModuleRow& candidate) { return candidate.serves (newType); });

    type = newType;
    row = (std::size_t) (found - rows.begin());
    module = found != rows.end() ? build (row) : nullptr;
}

bool ModuleSlotState::beginBlock (std::span<const Route> routesIn, std::span<const ModTarget> targets) noexcept
{
    // Most slots are empty and fed by nothing, and stay so. A slot that holds a module is live.
    if (hasNothingToDo (live, ! routesIn.empty(), context.plain (Param::kind)))
        return false;

    if (const auto held = context.engine.params->moduleTypeOf (index); held != type)
        select (held);

    // An emptied slot runs for one block more: a feedback cable has yet to read its last frame.
    const auto wasHeldOrFed = std::exchange (isHeldOrFed, module != nullptr || ! routesIn.empty());
    const auto isLiveNow = isHeldOrFed || wasHeldOrFed;
    const auto isBypassed = isLiveNow && context.isOn (Param::bypass);
    runsModule = module != nullptr && ! isBypassed;
    silenceUnusedOutputs (isLiveNow, runsModule && type.is (UtilityType::bandSplit));

    const auto takesModulator = runsModule && moduleRows()[row].takesModulator;
    const auto numCarriers = routesIn.size() - (takesModulator && ! routesIn.empty() ? 1 : 0);
    routes = routesIn.first (numCarriers);
    modulatorRoute = routesIn.subspan (numCarriers);
    hasPorts = takesModulator || isSplitting;
    ceiling = isBypassed || takesModulator ? std::numeric_limits<float>::max() : outputCeiling;
    modulation = targets;
    context.follow (targets);
    isStale = true;

    if (module != nullptr)
    {
        needsReset[row] = true;
        hasRun = true;
    }

    return live;
}

/** An output that is no longer written would repeat its last run for ever. */
void ModuleSlotState::silenceUnusedOutputs (bool isLiveNow, bool isSplittingNow) noexcept
{
    if (live && ! isLiveNow)
        out = {};

    if (isSplitting && ! isSplittingNow)
        for (int band = 0; band < numSplitBands; ++band)
            signals[Signals::bandOut (index, band)] = {};

    live = isLiveNow;
    isSplitting = isSplittingNow;
}

void ModuleSlotState::update() noexcept
{
    wet = fromPercent (context.modulated (Param::wet));
    movingParts = 0;
    jassert (module->numParts() <= 32);

    for (int part = 0; part < module->numParts(); ++part)
    {
        context.watchReads();
        module->updatePart (part);
        movingParts |= context.hasReadMovedValue() ? 1u << part : 0u;
    }

    isStale = false;
}

/** What no route reaches stays as the block's first frame read it. */
void ModuleSlotState::updateMovingParts() noexcept
{
    if ((movingParts & 1u) != 0)
        return update();

    if (context.isMoved (Param::wet))
        wet = fromPercent (context.modulated (Param::wet));

    for (auto parts = movingParts; parts != 0; parts &= parts - 1)
        module->updatePart (std::countr_zero (parts));
}

Stereo ModuleSlotState::processWithPorts (Stereo input, std::size_t frame) noexcept
{
    sumRoutes (modulatorRoute, signals, frame, { &context.modulator, 1 });
    context.modulator = finiteOrZero (context.modulator);
    const auto y = module->process (input);

    if (isSplitting)
        for (int band = 0; band < numSplitBands; ++band)
            signals[Signals::bandOut (index, band)][frame] = context.bandOut[(std::size_t) band];

    return y;
}

/** Brings the module to this frame of the matrix's sums. */
inline void ModuleSlotState::step (std::size_t frame) noexcept
{
    auto hasMoved = false;

    for (const auto& target : modulation)
        hasMoved |= target.publish (frame);

    context.readAt (frame);

    if (isStale) [[unlikely]]
        update();
    else if (hasMoved)
        updateMovingParts();

    context.frame = frame;
}

/** The same for frames of the run whose parts the module works out itself. Nothing reads the sums of the frames
    between, so only the last is published.
*/
void ModuleSlotState::stepOver (std::size_t first, std::size_t end, std::size_t firstOfRun,
                                std::span<float> wets) noexcept
{
    if (first < end && isStale) [[unlikely]]
    {
        step (firstOfRun + first);
        wets[first++] = wet;
    }

    if (first >= end)
        return;

    const auto last = firstOfRun + end - 1;

    for (const auto& target : modulation)
        target.publish (last);

    context.readAt (last);
    context.frame = last;

    if (context.isMoved (Param::wet))
        for (auto i = first; i < end; ++i)
            wets[i] = fromPercent (context.modulatedAt (Param::wet, i));
    else
        std::fill (wets.begin() + (std::ptrdiff_t) first, wets.begin() + (std::ptrdiff_t) end, wet);

    wet = wets[end - 1];
}

inline Stereo ModuleSlotState::processModuleSample (Stereo input, std::size_t frame) noexcept
{
    step (frame);
    const auto y = hasPorts ? processWithPorts (input, frame) : module->process (input);
    return mixWet (input, y, wet);
}

/** Steps a run for a module that takes it whole, and keeps each frame's wet mix for the slot to apply. */
class ModuleSlotState::Steps final : public RunSteps
{
public:
    Steps (ModuleSlotState& owner, std::size_t first) noexcept : slot (owner), firstFrame (first) {}

    void step (std::size_t i) noexcept override
    {
        slot.step (firstFrame + i);
        wets[i] = slot.wet;
    }

    void stepOver (std::size_t first, std::size_t end) noexcept override
    {
        slot.stepOver (first, end, firstFrame, wets);
    }

    std::uint32_t movingParts() const noexcept override
    {
        // The others build on part 0: when it moves, every part is read again.
        const auto all = ~0u >> (32 - slot.module->numParts());
        return (slot.movingParts & 1u) != 0 ? all : slot.movingParts;
    }

    PerFrame<float> wets {};

private:
    ModuleSlotState& slot;
    const std::size_t firstFrame;
};

/** The matrix moves the parameters within the run; the module steps through it. */
void ModuleSlotState::processMoved (std::span<Stereo> frames, std::size_t firstFrame) noexcept
{
    keepFinite (frames);

    // A wet mix that no route moves and that is full stays so through the run, and leaves the dry signal unheard.
    const auto isAllWet = ! isStale && wet >= 1.0f && ! context.isMoved (Param::wet);
    PerFrame<Stereo> dry;

    if (! isAllWet)
        std::ranges::copy (frames, dry.begin());

    Steps steps (*this, firstFrame);
    context.moveAhead (modulation, firstFrame, frames.size());
    module->processMovingRun (frames, steps);
    context.stopAhead();

    if (! isAllWet)
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = mixWet (dry[i], frames[i], steps.wets[i]);
}

/** Nothing moves within the run, so the module may take it whole. */
void ModuleSlotState::processUnmoved (std::span<Stereo> frames, std::size_t firstFrame) noexcept
{
    if (isStale)
        update();

    keepFinite (frames);
    context.frame = firstFrame;

    if (wet >= 1.0f)
        return module->processRun (frames, firstFrame);

    PerFrame<Stereo> dry;
    std::ranges::copy (frames, dry.begin());
    module->processRun (frames, firstFrame);

    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = crossfade (dry[i], frames[i], wet);
}

void ModuleSlotState::process (std::size_t firstFrame, std::size_t numFrames) noexcept
{
    const auto frames = std::span (out).subspan (firstFrame, numFrames);
    sumRoutes (routes, signals, firstFrame, frames);

    if (runsModule && hasPorts)
        for (std::size_t i = 0; i < numFrames; ++i)
            frames[i] = processModuleSample (finiteOrZero (frames[i]), firstFrame + i);
    else if (runsModule && modulation.empty())
        processUnmoved (frames, firstFrame);
    else if (runsModule)
        processMoved (frames, firstFrame);

    clampToCeiling (frames);
}

/** Looks at the whole run before it touches a frame, so that the look need not branch. */
void ModuleSlotState::clampToCeiling (std::span<Stereo> frames) const noexcept
{
    if (isWithin (frames, ceiling)) [[likely]]
        return;

    for (auto& y : frames)
        if (! (std::abs (y.left) <= ceiling && std::abs (y.right) <= ceiling))
            y = hardClip (finiteOrZero (y), ceiling);
}

void ModuleSlotState::noteOn() noexcept
{
    if (module == nullptr)
        return;

    update();
    module->noteOn();
}

void ModuleSlotState::stopPlayback() noexcept
{
    for (auto* built : modules)
        if (built != nullptr)
            built->stopPlayback();
}

void ModuleSlotState::resetModuleSlot() noexcept
{
    if (needsReset.none())
        return;

    for (std::size_t i = 0; i < modules.size(); ++i)
        if (needsReset[i])
            modules[i]->reset();

    needsReset.reset();
    context.display.resetMeters(); // a bypassed module would go on showing what it has forgotten

    if (module != nullptr)
        needsReset[row] = true;
}

} // namespace Thudmesh
