#pragma once

#include "engine/dsp/Arena.h"
#include "engine/modules/SlotContext.h"

namespace Thudmesh
{

/** What a module is constructed from. */
struct ModuleSetup
{
    SlotContext& slot;
    Arena& arena;
    double sampleRate;
};

/** The slot's side of a run in which the matrix moves the parameters, for a module that takes the run whole. */
class RunSteps
{
public:
    /** Brings the parameters to frame `i` of the run, reading again the parts of `update` that read a moved value.
        Every frame has its step, in order, before the module works on it.
    */
    virtual void step (std::size_t i) noexcept = 0;

    /** The steps of frames `first` to `end` at once, leaving the parts as they are: for a module that reads what its
        moving parts read in those frames with `SlotContext::modulatedAt` instead.
    */
    virtual void stepOver (std::size_t first, std::size_t end) noexcept = 0;

    /** The parts of `update`, by bit, that a step after the first may read again; the rest keep what the first step
        left. Known once the first step is taken.
    */
    virtual std::uint32_t movingParts() const noexcept = 0;

protected:
    ~RunSteps() = default;
};

/** The sound of one kind or type of module. A new one needs a subclass and a row in ModuleTable.cpp.

    A module is constructed when its slot first holds it, on the audio thread: the constructor takes what memory it
    needs from the arena, always the same amount for a given rate, and reads no parameter. It then keeps its state,
    also while the slot holds something else, until the next prepare. So it never sees the sample rate change.
*/
class Module
{
public:
    explicit Module (const ModuleSetup& setup) noexcept : slot (setup.slot), sampleRate (setup.sampleRate) {}
    virtual ~Module() = default;

    Module (const Module&) = delete;
    Module& operator= (const Module&) = delete;

    /** Reads the parameters and makes coefficients of them: before a block's first frame, and before every frame in
        which the slot's modulation has moved. Anything dear belongs in a Memo.
    */
    virtual void update() noexcept = 0;

    /** `update` may fall into parts, each reading parameters of its own, but for part 0, which the others may build
        on. Within a run, the slot reads again only the parts that read a value that the matrix moves.
    */
    virtual int numParts() const noexcept { return 1; }

    /** One part of `update`, in order of their numbers when all are read. */
    virtual void updatePart (int) noexcept { update(); }

    /** One frame. The input is finite; the slot adds the wet mix, the guard against NaN and the clamp. */
    virtual Stereo process (Stereo input) noexcept = 0;

    /** Frames of a run in place, from `firstFrame` of it, while nothing moves the parameters: the same as `process`
        frame by frame, which is what it does unless a module knows a cheaper road.
    */
    virtual void processRun (std::span<Stereo> frames, std::size_t firstFrame) noexcept
    {
        for (auto& frame : frames)
        {
            frame = process (frame);
            ++slot.frame;
        }

        slot.frame = firstFrame + frames.size() - 1;
    }

    /** Frames of a run in place while the matrix moves parameters within it: the same as each frame's step and then
        `process`, which is what it does unless a module knows a cheaper road.
    */
    virtual void processMovingRun (std::span<Stereo> frames, RunSteps& steps) noexcept
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            steps.step (i);
            frames[i] = process (frames[i]);
        }
    }

    /** Forgets every tail after a long silence. `process` may follow at once, with no `update` in between. */
    virtual void reset() noexcept = 0;

    /** Comes while the slot holds this module, bypassed or not, straight after an `update`. */
    virtual void noteOn() noexcept {}

    /** The patch was loaded or rearranged. Comes even while the slot holds something else. */
    virtual void stopPlayback() noexcept {}

protected:
    SlotContext& slot;
    const double sampleRate;
};

} // namespace Thudmesh
