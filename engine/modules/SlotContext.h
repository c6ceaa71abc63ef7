#pragma once

#include "engine/EngineContext.h"
#include "engine/ModOffsets.h"
#include "engine/ModTarget.h"
#include "engine/modules/RangeConversion.h"

#include <cstdint>

namespace Thudmesh
{

/** A module's view of its slot. Every value read lies within the range of its parameter. */
class SlotContext
{
public:
    SlotContext (int slotIndex, const EngineContext& context, const SlotOffsets& slotOffsets,
                 SlotDisplay& slotDisplay) noexcept
        : engine (context), display (slotDisplay), slot (slotIndex), offsets (slotOffsets)
    {
        movedIndex.fill (-1);
    }

    /** The slot's runs of its modulator input and of its ports 1 to 3. */
    void connect (const Stereo* modulatorRun, std::array<Stereo*, numSplitBands> bandRuns) noexcept
    {
        modulators = modulatorRun;
        bandOuts = bandRuns;
    }

    float plain (Param param) const noexcept { return engine.read (slot, param); }

    int index (Param param) const noexcept { return (int) plain (param); }
    bool isOn (Param param) const noexcept { return engine.params->isOn ({ slot, param }); }
    int passes() const noexcept { return index (Param::stack); }

    template <typename Choice>
    Choice choice (Param param) const noexcept
    {
        return Choice (index (param));
    }

    /** The value, moved by the matrix if the parameter is one of its destinations. */
    float modulated (Param param) const noexcept;

    /** A parameter over the run: constant, or a series that the slot worked out from the matrix, frame by frame. */
    struct OverRun
    {
        bool moves() const noexcept { return series != nullptr; }
        float at (std::size_t i) const noexcept { return series != nullptr ? series[i] : constant; }

        /** Whether frame `i` differs from the frame before. */
        bool movesAt (std::size_t i) const noexcept { return series != nullptr && ! (series[i] == series[i - 1]); }

        float constant;
        const float* series;
    };

    /** What `modulated` gives in each frame of a run whose moved values `moveAhead` worked out. */
    OverRun overRun (Param param) const noexcept
    {
        const auto* moving = movedRowAt (modRowOf (param));
        return { plain (param), moving != nullptr ? moving->valuesAhead.data() : nullptr };
    }

    /** The value as it is stored, not yet held within its range: what a module compares to know that it is unchanged.
     */
    float stored (Param param) const noexcept { return engine.params->get ({ slot, param }); }

    /** Whether the matrix moves any of the slot's parameters in this block. */
    bool isAnyMoved() const noexcept { return numMovedRows != 0; }

    /** Whether the matrix moves the parameter in this block: if not, `modulated` gives what `plain` does. */
    bool isMoved (Param param) const noexcept { return movedRowAt (modRowOf (param)) != nullptr; }

    /** The destination row of one of this slot's targets. */
    std::size_t rowOf (const ModTarget& target) const noexcept
    {
        return (std::size_t) (target.offset - offsets.data());
    }

    /** Takes the destination rows that the matrix moves in this block. */
    void follow (std::span<const ModTarget> targets) noexcept
    {
        movedIndex.fill (-1);
        numMovedRows = 0;
        numAhead = 0;

        for (const auto& target : targets)
        {
            const auto row = rowOf (target);
            movedIndex[row] = (std::int8_t) numMovedRows;
            movedRows[numMovedRows++] = { &specOf (modDestinations[row].param), modDestinations[row].param };
        }
    }

    /** Works out at once what the moved values are in these frames of the run, from the sums that the targets are to
        publish, so that a read while the slot steps through them is a look-up. Worked out frame by frame, each
        frame's conversion would wait on the one before.
    */
    void moveAhead (std::span<const ModTarget> targets, std::size_t firstFrame, std::size_t numFrames) noexcept;

    /** The frame of the block whose sums the targets have published, for the reads that follow. */
    void readAt (std::size_t frame) noexcept { readFrame = frame; }

    /** From here on, a moved value is worked out as it is read. */
    void stopAhead() noexcept { numAhead = 0; }

    // These two stay valid until the next block's `update`. An empty curve is nullptr.
    const CurveTable* curve (CurveKind kind) const noexcept { return engine.curves->at (kind, slot).get(); }
    const LoadedSample& sample() const noexcept { return (*engine.samples)[(std::size_t) slot]; }

    /** The framework's reverb of a slot that holds a plain Reverb, once it is built; else nullptr. */
    juce::Reverb* roomReverb() const noexcept { return engine.roomReverbs->of (slot); }

    /** The song position in quarter notes, with this frame counted. */
    double ppq() const noexcept { return ppqAt (frame); }

    /** The same at another frame of the run. */
    double ppqAt (std::size_t runFrame) const noexcept { return engine.songPosition (engine.runStart + runFrame + 1); }

    const EngineContext& engine;
    SlotDisplay& display;

    /** This frame of the slot's last cable, for a module whose row asks for a modulator. */
    Stereo modulator() const noexcept { return modulators[frame]; }

    /** Where a Band Split leaves this frame of ports 1 to 3. */
    Stereo& bandOut (std::size_t band) const noexcept { return bandOuts[band][frame]; }

    /** Counted from the start of the run. */
    std::size_t frame = 0;

private:
    int slot;
    const SlotOffsets& offsets;
    /** A value that the matrix moves, where it lies in its normalised range, and what it is in the frames ahead. */
    struct MovedRow
    {
        const ParamSpec* spec = nullptr;
        Param param {};
        float value = std::numeric_limits<float>::quiet_NaN(), position = 0.0f;
        PerFrame<float> offsetsAhead, valuesAhead;
    };

    /** The row that the matrix moves in this block at this destination row, or nullptr. */
    MovedRow* movedRowAt (int row) const noexcept
    {
        return row >= 0 && movedIndex[(std::size_t) row] >= 0 ? &movedRows[(std::size_t) movedIndex[(std::size_t) row]]
                                                              : nullptr;
    }

    void follow (MovedRow&, float value) const noexcept;
    float convert (const MovedRow&, float offset) const noexcept;
    float moveValue (MovedRow&, float value, float offset) const noexcept;

    std::array<std::int8_t, numModDestinations> movedIndex; // of this block: into `movedRows`, or -1
    static_assert (numModRows <= 127);
    mutable std::array<MovedRow, numModRows> movedRows {};
    std::size_t numMovedRows = 0;
    std::size_t firstAhead = 0, numAhead = 0, readFrame = 0;
    const Stereo* modulators = nullptr;
    std::array<Stereo*, numSplitBands> bandOuts {};
};

inline float SlotContext::modulated (Param param) const noexcept
{
    const auto row = modRowOf (param);
    auto* const moved = movedRowAt (row);

    if (moved == nullptr)
        return plain (param);

    auto& moving = *moved;
    const auto offset = offsets[(std::size_t) row];

    // Worked out ahead from the value as it stood when the run began.
    if (const auto ahead = readFrame - firstAhead; ahead < numAhead && moving.offsetsAhead[ahead] == offset)
        return moving.valuesAhead[ahead];

    return offset == 0.0f ? plain (param) : moveValue (moving, plain (param), offset);
}

} // namespace Thudmesh
