#include "engine/dsp/simd/LinkedGroups.h"

#include <algorithm>
#include <utility>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "engine/dsp/simd/LinkedGroups.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

// Highway's tables of targets take functions whose type has no noexcept.
HWY_BEFORE_NAMESPACE();
namespace Thudmesh::Simd::HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

using Pairs = hn::FixedTag<double, 2>;  // one stereo frame
using Wider = hn::CappedTag<double, 4>; // two, where the processor has them

/** The five coefficients, each in every lane or pair of lanes of the section that the lane runs. */
template <typename V>
struct LaneCoefficients
{
    V b0, b1, b2, a1, a2;
};

template <typename V>
LaneCoefficients<V> allLanes (const BiquadCoefficients& c) noexcept
{
    const hn::DFromV<V> d;
    return { hn::Set (d, c.b0), hn::Set (d, c.b1), hn::Set (d, c.b2), hn::Set (d, c.a1), hn::Set (d, c.a2) };
}

/** In the order of `BiquadState::respond`, where the processor does not fuse a product into its sum. Where it does,
    each product is rounded with its sum, and the last output enters last: a frame then waits on the one before for
    one operation alone.
*/
template <typename V>
V respond (V x, V x1, V x2, V y1, V y2, const LaneCoefficients<V>& c) noexcept
{
    const auto older = hn::NegMulAdd (c.a2, y2, hn::MulAdd (c.b2, x2, hn::Mul (c.b1, x1)));
#if HWY_NATIVE_FMA
    return hn::NegMulAdd (c.a1, y1, hn::MulAdd (c.b0, x, older));
#else
    return hn::MulAdd (c.b0, x, hn::NegMulAdd (c.a1, y1, older));
#endif
}

inline auto load (const Wide& pair) noexcept
{
    return hn::LoadU (Pairs(), &pair.left);
}
inline void store (hn::Vec<Pairs> v, Wide& pair) noexcept
{
    hn::StoreU (v, Pairs(), &pair.left);
}

/** Sections `first` to `first + count` of the group, each frame through all of them before the next. `x1` and `x2`
    are the last inputs of the first of them; `coefficientsAt (frame, k)` gives section `first + k`'s.
*/
template <std::size_t count, typename CoefficientsAt>
void runInTurn (std::span<Wide> run, SectionGroup& group, std::size_t first, Wide& x1, Wide& x2,
                CoefficientsAt coefficientsAt) noexcept
{
    std::array<hn::Vec<Pairs>, count> y1, y2;

    for (std::size_t k = 0; k < count; ++k)
    {
        y1[k] = load (group.y1[first + k]);
        y2[k] = load (group.y2[first + k]);
    }

    auto in1 = load (x1), in2 = load (x2);

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        const auto input = load (run[i]);
        auto x = input, h1 = in1, h2 = in2;

        for (std::size_t k = 0; k < count; ++k)
        {
            const auto y = respond (x, h1, h2, y1[k], y2[k], coefficientsAt (i, k));
            h1 = y1[k];
            h2 = y2[k];
            y2[k] = y1[k];
            y1[k] = x = y;
        }

        in2 = in1;
        in1 = input;
        store (x, run[i]);
    }

    for (std::size_t k = 0; k < count; ++k)
    {
        store (y1[k], group.y1[first + k]);
        store (y2[k], group.y2[first + k]);
    }

    store (in1, x1);
    store (in2, x2);
}

/** Sections `first` to `first + count` of the group, two side by side in each vector and skewed: section k takes
    frame n - k in step n, so that no section of a step waits on another, and each step is one frame's work for every
    section. Vector j holds section j below and section j + numVectors above, so that each but the first takes its
    input from the vector before it, lane for lane.

    A section's last input is the last but one output of the section before, so only the outputs are held, and the
    terms of the older values (`older`) are added up a step ahead: a step then waits on the step before for two fused
    operations alone, and the states fit in the registers. The sums are in another order than `respond`'s, and
    rounded once each.
*/
template <std::size_t count, typename D, std::size_t numMoving = 0>
class SkewedSections
{
public:
    using V = hn::Vec<D>;
    static constexpr std::size_t numVectors = (count + 1) / 2;
    static_assert (numMoving <= numVectors, "the moving sections lead, each below in a vector of its own");

    /** The steps before every section has a frame of the run, those while all have, and those after. */
    enum class Phase
    {
        head,
        whole,
        tail
    };

    /** Moving section k takes `perFrame[i * stride + k]` in frame i of the run. */
    struct Moving
    {
        const BiquadCoefficients* perFrame = nullptr;
        std::size_t stride = 0, numFrames = 0;
    };

    /** `x1` and `x2` are the last inputs of the first section; a section's others are the last outputs of the one
        before it.
    */
    HWY_INLINE SkewedSections (const SectionGroup& group, std::size_t first, const Wide& x1, const Wide& x2,
                               const BiquadCoefficients* coefficients, Moving movingSections = {}) noexcept
        : input1 (hn::ZeroExtendVector (D(), load (x1))), input2 (hn::ZeroExtendVector (D(), load (x2))),
          moving (movingSections)
    {
        // A moving section starts with its first frame's coefficients.
        const auto at = [&] (auto member)
        {
            return pack ([&] (std::size_t k)
                         { return (k < numMoving ? moving.perFrame[k] : coefficients[first + k]).*member; });
        };
        const auto b0 = at (&BiquadCoefficients::b0), b1 = at (&BiquadCoefficients::b1),
                   b2 = at (&BiquadCoefficients::b2), a1 = at (&BiquadCoefficients::a1),
                   a2 = at (&BiquadCoefficients::a2);
        const auto y1 = [&] (std::size_t k) -> const Wide& { return group.y1[first + k]; };
        const auto y2 = [&] (std::size_t k) -> const Wide& { return group.y2[first + k]; };

        for (std::size_t j = 0; j < numVectors; ++j)
        {
            c[j] = { b0[j], b1[j], b2[j], a1[j], a2[j] };
            out1[j] = pairsOf (j, y1);
            out2[j] = pairsOf (j, y2);
            const auto in1 = pairsOf (j, [&] (std::size_t k) -> const Wide& { return k == 0 ? x1 : y1 (k - 1); });
            const auto in2 = pairsOf (j, [&] (std::size_t k) -> const Wide& { return k == 0 ? x2 : y2 (k - 1); });
            older[j] = olderTerms (in1, in2, out2[j], c[j]);
        }
    }

    /** Step `n`: in the `head`, the sections from `t` + 1 on wait for their first frame; in the `tail`, those up to
        `t` are done with the run, and `n` is the run's length + `t`.
    */
    template <Phase phase, std::size_t t>
    HWY_INLINE void step (std::span<Wide> run, std::size_t n) noexcept
    {
        const auto input = hn::ZeroExtendVector (D(), phase == Phase::tail ? hn::Zero (Pairs()) : load (run[n]));

        // Each section's input is what the one before it gave in the step before, and its last input what that one
        // gave in the step before that: the first vector's from the last, read before it moves on.
        const auto x0 = hn::Combine (D(), hn::LowerHalf (out1[numVectors - 1]), hn::LowerHalf (input));
        const auto in0 = hn::Combine (D(), hn::LowerHalf (out2[numVectors - 1]), hn::LowerHalf (input1));

        // The last vector first, so that the outputs that the next reads are still those of the step before.
        stepDown<phase, t, numVectors - 1> (x0, in0, n);

        if constexpr (phase != Phase::tail)
            input2 = input1, input1 = input;

        if constexpr (constexpr auto last = count - 1; phase != Phase::head)
            store (pick (out1[vectorOf (last)], last), run[n - last]);
    }

    /** The steps of the head or the tail, from `t` on. */
    template <Phase phase, std::size_t t = 0>
    HWY_INLINE void edge (std::span<Wide> run) noexcept
    {
        if constexpr (t + 1 < count)
        {
            step<phase, t> (run, phase == Phase::head ? t : run.size() + t);
            edge<phase, t + 1> (run);
        }
    }

    HWY_INLINE void storeInto (SectionGroup& group, std::size_t first, Wide& x1, Wide& x2) const noexcept
    {
        for (std::size_t k = 0; k < count; ++k)
        {
            store (pick (out1[vectorOf (k)], k), group.y1[first + k]);
            store (pick (out2[vectorOf (k)], k), group.y2[first + k]);
        }

        store (hn::LowerHalf (input1), x1);
        store (hn::LowerHalf (input2), x2);
    }

private:
    template <Phase phase, std::size_t t, std::size_t j>
    HWY_INLINE void stepDown (V x0, V in0, std::size_t n) noexcept
    {
        stepVector<phase, t, j> (x0, in0, n);

        if constexpr (j > 0)
            stepDown<phase, t, j - 1> (x0, in0, n);
    }

    /** Whether section `k` takes a frame in step `t` of the phase. */
    template <Phase phase, std::size_t t>
    static constexpr bool takesFrame (std::size_t k) noexcept
    {
        return phase == Phase::whole || (phase == Phase::head ? k <= t : k > t);
    }

    /** Vector j's coefficients in step n: a moving section below takes its frame's for the output, and the next
        frame's for the older terms, which are those of the next frame's output.
    */
    template <std::size_t j, bool isLowMoving>
    HWY_INLINE std::pair<LaneCoefficients<V>, LaneCoefficients<V>> coefficientsIn (std::size_t n) const noexcept
    {
        if constexpr (j < numMoving && isLowMoving)
        {
            const auto frame = n - j;
            const auto& now = moving.perFrame[frame * moving.stride + j];
            const auto& next = moving.perFrame[(frame + 1 < moving.numFrames ? frame + 1 : frame) * moving.stride + j];
            const auto below = [this] (V fixed, double value)
            { return hn::IfThenElse (hn::FirstN (D(), 2), hn::Set (D(), value), fixed); };
            const auto& cj = c[j];
            return { { below (cj.b0, now.b0), cj.b1, cj.b2, below (cj.a1, now.a1), cj.a2 },
                     { cj.b0, below (cj.b1, next.b1), below (cj.b2, next.b2), cj.a1, below (cj.a2, next.a2) } };
        }
        else
            return { c[j], c[j] };
    }

    template <Phase phase, std::size_t t, std::size_t j>
    HWY_INLINE void stepVector (V x0, V in0, [[maybe_unused]] std::size_t n) noexcept
    {
        // A vector without a section above moves as the one below does.
        constexpr auto isLowMoving = takesFrame<phase, t> (j);
        constexpr auto isHighMoving = j + numVectors < count ? takesFrame<phase, t> (j + numVectors) : isLowMoving;

        if constexpr (isLowMoving || isHighMoving)
        {
            const auto [x, in1] = [&]
            {
                if constexpr (j == 0)
                    return std::pair { x0, in0 };
                else
                    return std::pair { out1[j - 1], out2[j - 1] };
            }();
            const auto [now, next] = coefficientsIn<j, isLowMoving> (n);
            const auto y = hn::MulAdd (now.b0, x, hn::NegMulAdd (now.a1, out1[j], older[j]));
            const auto nextOlder = olderTerms (x, in1, out1[j], next);

            if constexpr (isLowMoving && isHighMoving)
            {
                older[j] = nextOlder, out2[j] = out1[j], out1[j] = y;
            }
            else
            {
                const auto moves = isLowMoving ? hn::FirstN (D(), 2) : hn::Not (hn::FirstN (D(), 2));
                older[j] = hn::IfThenElse (moves, nextOlder, older[j]);
                out2[j] = hn::IfThenElse (moves, out1[j], out2[j]);
                out1[j] = hn::IfThenElse (moves, y, out1[j]);
            }
        }
    }

    /** The terms of `respond` but the last output's and the input's, the newest last. */
    static V olderTerms (V x1, V x2, V y2, const LaneCoefficients<V>& c) noexcept
    {
        return hn::MulAdd (c.b1, x1, hn::NegMulAdd (c.a2, y2, hn::Mul (c.b2, x2)));
    }

    /** The two sections of vector j: j, and j + numVectors if there is one. */
    template <typename ValueOf>
    static std::array<V, numVectors> pack (ValueOf valueOf) noexcept
    {
        std::array<V, numVectors> vectors;

        for (std::size_t j = 0; j < numVectors; ++j)
        {
            const auto high = j + numVectors < count ? valueOf (j + numVectors) : 0.0;
            HWY_ALIGN const double lanes[] { valueOf (j), valueOf (j), high, high };
            vectors[j] = hn::Load (D(), lanes);
        }

        return vectors;
    }

    template <typename PairOf>
    static V pairsOf (std::size_t j, PairOf pairOf) noexcept
    {
        const auto high = j + numVectors < count ? load (pairOf (j + numVectors)) : hn::Zero (Pairs());
        return hn::Combine (D(), high, load (pairOf (j)));
    }

    /** The vector that holds section `k`. */
    static constexpr std::size_t vectorOf (std::size_t k) noexcept { return k < numVectors ? k : k - numVectors; }

    /** Section `k`'s pair of lanes of its vector. */
    static hn::Vec<Pairs> pick (V pairs, std::size_t k) noexcept
    {
        return k < numVectors ? hn::LowerHalf (pairs) : hn::UpperHalf (Pairs(), pairs);
    }

    std::array<LaneCoefficients<V>, numVectors> c;
    std::array<V, numVectors> older, out1, out2;
    V input1, input2; // the first section's last two inputs, below
    Moving moving;
};

template <std::size_t count, typename D, std::size_t numMoving = 0>
void runSkewed (D, std::span<Wide> run, SectionGroup& group, std::size_t first, Wide& x1, Wide& x2,
                const BiquadCoefficients* coefficients,
                typename SkewedSections<count, D, numMoving>::Moving moving = {}) noexcept
{
    SkewedSections<count, D, numMoving> sections (group, first, x1, x2, coefficients, moving);
    using Phase = typename SkewedSections<count, D, numMoving>::Phase;

    sections.template edge<Phase::head> (run);

    for (auto n = count - 1; n < run.size(); ++n)
        sections.template step<Phase::whole, 0> (run, n);

    sections.template edge<Phase::tail> (run);

    sections.storeInto (group, first, x1, x2);
}

/** Calls `run` with `count`, 1 to `most`, as its template argument. */
template <std::size_t most, typename Run>
void withCount (std::size_t count, Run run) noexcept
{
    [&]<std::size_t... less> (std::index_sequence<less...>)
    {
        // The first size that is not below the count; `most` for any larger.
        (void) ((count <= less + 1 || less + 1 == most ? (run.template operator()<less + 1>(), true) : false) || ...);
    }
    (std::make_index_sequence<most>());
}

/** The group's sections `atOnce` at a time, each part through the whole run before the next: `part.template
    operator()<size> (first, x1, x2)`, with `x1` and `x2` the last inputs of section `first`, so that the states of a
    part stay in registers.
*/
template <std::size_t atOnce, typename Part>
void inParts (SectionGroup& group, Part part) noexcept
{
    auto x1 = group.x1, x2 = group.x2;

    for (std::size_t first = 0; first < group.count; first += atOnce)
    {
        const auto numHere = std::min (atOnce, group.count - first);
        const auto nextX1 = group.y1[first + numHere - 1], nextX2 = group.y2[first + numHere - 1];
        withCount<atOnce> (numHere, [&]<std::size_t size> { part.template operator()<size> (first, x1, x2); });

        if (first == 0)
            group.x1 = x1, group.x2 = x2;

        x1 = nextX1;
        x2 = nextX2;
    }
}

template <typename CoefficientsAt>
void runAllInTurn (std::span<Wide> run, SectionGroup& group, CoefficientsAt coefficientsAt) noexcept
{
    inParts<4> (group,
                [&]<std::size_t size> (std::size_t first, Wide& x1, Wide& x2)
                {
                    runInTurn<size> (run, group, first, x1, x2,
                                     [&] (std::size_t frame, std::size_t k)
                                     { return coefficientsAt (frame, first + k); });
                });
}

/** Whether the processor has room for two pairs, and the run is long enough to take them skewed, which it then has
    done; the skew's first and last steps leave sections idle, which a short run cannot make up for. The first
    `numMoving` sections, which take `perFrame`'s coefficients, lead a part of their own, each below in its vector.
*/
template <typename D>
bool ranSkewed ([[maybe_unused]] D d, [[maybe_unused]] std::span<Wide> run, [[maybe_unused]] SectionGroup& group,
                [[maybe_unused]] std::size_t numMoving, [[maybe_unused]] const BiquadCoefficients* perFrame,
                [[maybe_unused]] std::size_t stride, [[maybe_unused]] const BiquadCoefficients* coefficients) noexcept
{
    if constexpr (hn::MaxLanes (D()) == 4)
    {
        // Three vectors' states and what a step needs beside them fit in the registers.
        constexpr std::size_t atOnce = leadingGroup;
        const auto numFirst = std::min (atOnce, group.count);

        if (run.size() < numFirst || numMoving > std::min (maxLeading, (numFirst + 1) / 2)
            || (numMoving > 0 && group.count > atOnce))
            return false;

        inParts<atOnce> (group,
                         [&]<std::size_t size> (std::size_t first, Wide& x1, Wide& x2)
                         {
                             if (numMoving == 0)
                                 return runSkewed<size> (d, run, group, first, x1, x2, coefficients);

                             withCount<maxLeading> (numMoving,
                                                    [&]<std::size_t leading>
                                                    {
                                                        if constexpr (leading <= (size + 1) / 2)
                                                            runSkewed<size, D, leading> (
                                                                d, run, group, first, x1, x2, coefficients,
                                                                { perFrame, stride, run.size() });
                                                    });
                         });
        return true;
    }

    return false;
}

void RunMoving (std::span<Wide> run, SectionGroup& group, std::size_t numMoving, const BiquadCoefficients* perFrame,
                std::size_t stride, const BiquadCoefficients* coefficients)
{
    if (ranSkewed (Wider(), run, group, numMoving, perFrame, stride, coefficients))
        return;

    std::array<LaneCoefficients<hn::Vec<Pairs>>, maxGroup> c;

    for (auto k = numMoving; k < group.count; ++k)
        c[k] = allLanes<hn::Vec<Pairs>> (coefficients[k]);

    runAllInTurn (run, group,
                  [&] (std::size_t frame, std::size_t k)
                  { return k < numMoving ? allLanes<hn::Vec<Pairs>> (perFrame[frame * stride + k]) : c[k]; });
}

void RunFixed (std::span<Wide> run, SectionGroup& group, const BiquadCoefficients* coefficients)
{
    RunMoving (run, group, 0, nullptr, 0, coefficients);
}

bool FusesProducts()
{
    return HWY_NATIVE_FMA != 0;
}

} // namespace Thudmesh::Simd::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Thudmesh::Simd
{
HWY_EXPORT (RunFixed);
HWY_EXPORT (RunMoving);
HWY_EXPORT (FusesProducts);

void runFixed (std::span<Wide> run, SectionGroup& group, const BiquadCoefficients* coefficients) noexcept
{
    HWY_DYNAMIC_DISPATCH (RunFixed) (run, group, coefficients);
}

void runMoving (std::span<Wide> run, SectionGroup& group, std::size_t numMoving, const BiquadCoefficients* perFrame,
                std::size_t stride, const BiquadCoefficients* coefficients) noexcept
{
    HWY_DYNAMIC_DISPATCH (RunMoving) (run, group, numMoving, perFrame, stride, coefficients);
}

bool fusesProducts() noexcept
{
    return HWY_DYNAMIC_DISPATCH (FusesProducts)();
}
} // namespace Thudmesh::Simd
#endif
