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

/** The parameters, of those that the matrix may move, that one design of a module is made from. */
using DesignReads = std::span<const Param>;

/** How the slot brings a module's parameters to the frames of a run while the matrix moves them. */
class RunStepper
{
public:
    virtual void step (std::size_t i) noexcept = 0;
    virtual void stepOver (std::size_t first, std::size_t end) noexcept = 0;

protected:
    ~RunStepper() = default;
};

/** The slot's side of a run, as the module sees it. While nothing moves the parameters, a step only counts the frame,
    and the run may be taken whole.
*/
class RunSteps
{
public:
    RunSteps (SlotContext& context, std::size_t first, RunStepper* moving, std::uint32_t designs) noexcept
        : slot (context), firstFrame (first), stepper (moving), movingDesigns (designs)
    {}

    /** Whether the matrix moves parameters within the run. */
    bool isMoving() const noexcept { return stepper != nullptr; }

    /** Brings the parameters to frame `i` of the run and makes again the designs that read a moved value. Every
        frame has its step, in order, before the module works on it.
    */
    void step (std::size_t i) noexcept
    {
        if (stepper != nullptr)
            stepper->step (i);
        else
            slot.frame = firstFrame + i;
    }

    /** Once frame 0 has had its step, the steps of the frames after it at once, with no design made again: for a
        module that makes its moving designs itself from `SlotContext::overRun`.
    */
    void stepOverTheRest (std::size_t numFrames) noexcept
    {
        if (stepper != nullptr)
            stepper->stepOver (1, numFrames);
    }

    /** The designs, by bit, that read a value that the matrix moves in this block. Design 0 comes first and the
        others build on it: while its bit is set, a step makes every design again, whatever the other bits say.
    */
    std::uint32_t designsMoved() const noexcept { return movingDesigns; }

private:
    SlotContext& slot;
    const std::size_t firstFrame;
    RunStepper* const stepper;
    const std::uint32_t movingDesigns;
};

/** The sound of one kind or type of module. A new one needs a subclass, made known with `THUDMESH_SOUND`, and a row in
    `model/ModuleList.h`.

    Writing `update` and `process` alone gives a correct module; `designs` and `processRun` are roads to a cheaper one.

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

    /** Reads the parameters and makes every design of them: before a block's first frame, and before every frame in
        which the matrix has moved a value that it reads. Anything dear belongs in a Memo.
    */
    virtual void update() noexcept = 0;

    /** A module whose designs read moved values of their own gives here, design by design, what each reads; within
        a run only those whose reads move are made again. Design 0 reads every parameter that no other design names,
        so a module without a table has one design, which reads them all. The table stays the same for the module's
        whole life, so the slot looks at it only when the rows that the matrix moves change.
    */
    virtual std::span<const DesignReads> designs() const noexcept { return {}; }

    /** Makes one design again, from the parameters as they stand in this frame. */
    virtual void updateDesign (int) noexcept { update(); }

    /** One frame. The input is finite; the slot adds the wet mix, the guard against NaN and the clamp. */
    virtual Stereo process (Stereo input) noexcept = 0;

    /** Frames of a run in place: each frame's step and then `process`, which is what it does unless a module knows
        a cheaper road.
    */
    virtual void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept
    {
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            steps.step (i);
            frames[i] = process (frames[i]);
        }
    }

    /** Forgets every tail after a long silence. `process` may follow at once, with no `update` in between. */
    virtual void reset() noexcept = 0;

    /** Whether, while its state is as `reset` left it, a run of exact silence gives exact silence and leaves that
        state as it is, with the settings as they stand and whatever the matrix does to its moved values; and a
        `noteOn` leaves it so too. The slot then passes over such runs, so a module with a clock of its own is not. It
        reads what it needs itself: the slot asks it in every block that starts in silence, and makes no designs
        for a module that does not run.
    */
    virtual bool restsInSilence() const noexcept { return false; }

    /** Comes while the slot holds this module, bypassed or not, straight after an `update`. */
    virtual void noteOn() noexcept {}

    /** The patch was loaded or rearranged. Comes even while the slot holds something else. */
    virtual void stopPlayback() noexcept {}

protected:
    SlotContext& slot;
    const double sampleRate;
};

} // namespace Thudmesh
