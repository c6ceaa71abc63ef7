#include "engine/ModuleSlotState.h"

#include "engine/dsp/simd/RunArithmetic.h"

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
    std::array<Stereo*, numSplitBands> bandRuns;

    for (int band = 0; band < numSplitBands; ++band)
        bandRuns[(std::size_t) band] = signals[Signals::bandOut (index, band)].data();

    context.connect (signals.modulators.data(), bandRuns);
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

    takesModulator = runsModule && moduleRows()[row].takesModulator;
    const auto numCarriers = routesIn.size() - (takesModulator && ! routesIn.empty() ? 1 : 0);
    routes = routesIn.first (numCarriers);
    modulatorRoute = routesIn.subspan (numCarriers);
    ceiling = isBypassed || takesModulator ? std::numeric_limits<float>::max() : outputCeiling;
    modulation = targets;
    context.follow (targets);
    movingDesigns = runsModule ? designsReadingMoved() : 0;
    isStale = true;
    restsInThisBlock.reset();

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

/** Worked out again only when the module or the rows that the matrix moves have changed. */
std::uint32_t ModuleSlotState::designsReadingMoved() noexcept
{
    const auto isSame = module == movedFor.module && modulation.size() == movedFor.numRows
                        && std::ranges::equal (modulation, std::span (movedFor.rows).first (movedFor.numRows), {},
                                               [this] (const ModTarget& target) { return context.rowOf (target); });

    if (! isSame)
    {
        movedFor.module = module;
        movedFor.numRows = modulation.size();
        std::ranges::transform (modulation, movedFor.rows.begin(),
                                [this] (const ModTarget& target) { return context.rowOf (target); });
        movedFor.designs = findDesignsReadingMoved();
    }

    return movedFor.designs;
}

/** From the module's table: design 0 reads whatever no other design names. The slot reads the wet mix itself. */
std::uint32_t ModuleSlotState::findDesignsReadingMoved() const noexcept
{
    const auto designs = module->designs();
    jassert (designs.size() <= 32);
    std::uint32_t moved = 0;

    for (const auto& target : modulation)
    {
        const auto param = modDestinations[context.rowOf (target)].param;
        auto isNamed = false;

        for (std::size_t design = 1; design < designs.size(); ++design)
            if (std::ranges::find (designs[design], param) != designs[design].end())
            {
                moved |= 1u << design;
                isNamed = true;
            }

        moved |= ! isNamed && param != Param::wet ? 1u : 0u;
    }

    return moved;
}

void ModuleSlotState::update() noexcept
{
    wet = fromPercent (context.modulated (Param::wet));
    module->update();
    isStale = false;
}

/** What no route reaches stays as the block's first frame made it. */
void ModuleSlotState::updateMovingDesigns() noexcept
{
    if ((movingDesigns & 1u) != 0)
        return update();

    if (context.isMoved (Param::wet))
        wet = fromPercent (context.modulated (Param::wet));

    for (auto designs = movingDesigns; designs != 0; designs &= designs - 1)
        module->updateDesign (std::countr_zero (designs));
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
        updateMovingDesigns();

    context.frame = frame;
}

/** The same for frames of the run whose designs the module makes itself. Nothing reads the sums of the frames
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

    if (const auto moved = context.overRun (Param::wet); moved.moves())
        for (auto i = first; i < end; ++i)
            wets[i] = fromPercent (moved.at (i));
    else
        std::fill (wets.begin() + (std::ptrdiff_t) first, wets.begin() + (std::ptrdiff_t) end, wet);

    wet = wets[end - 1];
}

/** Steps a run that the matrix moves, and keeps each frame's wet mix for the slot to apply. */
class ModuleSlotState::Stepper final : public RunStepper
{
public:
    Stepper (ModuleSlotState& owner, std::size_t first) noexcept : slot (owner), firstFrame (first) {}

    void step (std::size_t i) noexcept override
    {
        slot.step (firstFrame + i);
        wets[i] = slot.wet;
    }

    void stepOver (std::size_t first, std::size_t end) noexcept override
    {
        slot.stepOver (first, end, firstFrame, wets);
    }

    PerFrame<float> wets {};

private:
    ModuleSlotState& slot;
    const std::size_t firstFrame;
};

/** The one road of a module through a run, moved by the matrix or not. */
void ModuleSlotState::runModule (std::span<Stereo> frames, std::size_t firstFrame) noexcept
{
    keepFinite (frames);

    if (takesModulator)
    {
        const auto run = std::span (signals.modulators).subspan (firstFrame, frames.size());
        sumRoutes (modulatorRoute, signals, firstFrame, run);
        keepFinite (run);
    }

    // Unmoved, the parameters stay as they are through the run; moved, the first step reads them.
    const auto isMoving = ! modulation.empty();

    if (isStale && ! isMoving)
        update();

    // A wet mix that no route moves and that is full stays so through the run, and leaves the dry signal unheard.
    const auto isAllWet = ! isStale && wet >= 1.0f && ! context.isMoved (Param::wet);
    PerFrame<Stereo> dry;

    if (! isAllWet)
        std::ranges::copy (frames, dry.begin());

    Stepper stepper (*this, firstFrame);
    RunSteps steps (context, firstFrame, isMoving ? &stepper : nullptr, movingDesigns);
    context.frame = firstFrame;

    if (isMoving)
        context.moveAhead (modulation, firstFrame, frames.size());

    module->processRun (frames, steps);
    context.stopAhead();

    if (! isAllWet)
        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = mixWet (dry[i], frames[i], isMoving ? stepper.wets[i] : wet);
}

bool ModuleSlotState::restsInSilence() noexcept
{
    // Without a module running, the slot passes on its summed input.
    return ! runsModule || (resting[row] && ! takesModulator && moduleRestsInThisBlock());
}

/** The answer follows the settings, which may change between blocks. */
bool ModuleSlotState::moduleRestsInThisBlock() noexcept
{
    if (! restsInThisBlock)
        restsInThisBlock = module->restsInSilence();

    return *restsInThisBlock;
}

/** Whether the module would give this run of silence back as it is, and stay as it is: then it need not run. */
bool ModuleSlotState::rests (std::span<const Stereo> frames) noexcept
{
    if (! resting[row])
        return false;

    // A value that is not finite would reach the module as 0 too.
    const auto isSilent = ! takesModulator && ! (loudestOf (frames) > 0.0f);
    resting[row] = isSilent && moduleRestsInThisBlock();

    // It missed the steps of these frames, so the next that it takes makes every design afresh.
    isStale = isStale || resting[row];
    return resting[row];
}

bool ModuleSlotState::process (std::size_t firstFrame, std::size_t numFrames) noexcept
{
    const auto frames = std::span (out).subspan (firstFrame, numFrames);
    sumRoutes (routes, signals, firstFrame, frames);

    if (runsModule)
    {
        if (rests (frames))
            return true;

        runModule (frames, firstFrame);
        clampToCeiling (frames);
        return false;
    }

    if (const auto loudest = loudestWithin (frames, ceiling); loudest >= 0.0f) [[likely]]
        return ! (loudest > 0.0f);

    clampToCeiling (frames);
    return ! (loudestOf (frames) > 0.0f);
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
    resting[row] = resting[row] && module->restsInSilence();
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

    resting |= needsReset;
    needsReset.reset();
    context.display.resetMeters(); // a bypassed module would go on showing what it has forgotten

    if (module != nullptr)
        needsReset[row] = true;
}

} // namespace Thudmesh
