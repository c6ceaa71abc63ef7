#include "engine/dsp/BiquadChain.h"

#include "engine/Run.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define THUDMESH_PAIRS_IN_REGISTERS 1
#endif

namespace Thudmesh
{

namespace
{
using Wide = StereoBiquadState::Wide;

#if THUDMESH_PAIRS_IN_REGISTERS
/** Both channels of a frame in one register: every x86-64 processor has SSE2. */
struct Pair
{
    static Pair of (const Wide& frame) noexcept { return { _mm_loadu_pd (&frame.left) }; }
    static Pair all (double value) noexcept { return { _mm_set1_pd (value) }; }
    void store (Wide& frame) const noexcept { _mm_storeu_pd (&frame.left, v); }

    friend Pair operator+ (Pair a, Pair b) noexcept { return { _mm_add_pd (a.v, b.v) }; }
    friend Pair operator- (Pair a, Pair b) noexcept { return { _mm_sub_pd (a.v, b.v) }; }
    friend Pair operator* (Pair a, Pair b) noexcept { return { _mm_mul_pd (a.v, b.v) }; }

    __m128d v;
};
#else
struct Pair
{
    static Pair of (const Wide& frame) noexcept { return { frame }; }
    static Pair all (double value) noexcept { return { Wide::both (value) }; }
    void store (Wide& frame) const noexcept { frame = v; }

    friend Pair operator+ (Pair a, Pair b) noexcept { return { a.v + b.v }; }
    friend Pair operator- (Pair a, Pair b) noexcept { return { a.v - b.v }; }
    friend Pair operator* (Pair a, Pair b) noexcept { return { a.v * b.v }; }

    Wide v;
};
#endif

struct PairCoefficients
{
    explicit PairCoefficients (const BiquadCoefficients& c) noexcept
        : b0 (Pair::all (c.b0)), b1 (Pair::all (c.b1)), b2 (Pair::all (c.b2)), a1 (Pair::all (c.a1)),
          a2 (Pair::all (c.a2))
    {}

    Pair b0, b1, b2, a1, a2;
};

constexpr std::size_t sectionsAtOnce = 4;

/** `count` sections through the run, each frame through all of them before the next. `x1` and `x2` are the last two
    inputs of the first; the inputs of every other one are the outputs of the one before, as in `process`.
*/
template <std::size_t count>
void runSections (std::span<Wide> run, const ChainSection* sections, std::span<StereoBiquadState> states, Pair& x1,
                  Pair& x2) noexcept
{
    const std::array<PairCoefficients, count> c = [&]<std::size_t... k> (std::index_sequence<k...>)
    {
        return std::array { PairCoefficients (sections[k].coefficients)... };
    }
    (std::make_index_sequence<count> {});

    std::array<Pair, count> y1, y2;

    for (std::size_t k = 0; k < count; ++k)
    {
        y1[k] = Pair::of (states[sections[k].state].y1);
        y2[k] = Pair::of (states[sections[k].state].y2);
    }

    for (auto& frame : run)
    {
        const auto input = Pair::of (frame);
        auto x = input, h1 = x1, h2 = x2;

        for (std::size_t k = 0; k < count; ++k)
        {
            // In the order of `respond`, so that the sums are the same.
            const auto y = (((c[k].b1 * h1 + c[k].b2 * h2) - c[k].a2 * y2[k]) - c[k].a1 * y1[k]) + c[k].b0 * x;
            h1 = y1[k];
            h2 = y2[k];
            y2[k] = y1[k];
            y1[k] = x = y;
        }

        x2 = x1;
        x1 = input;
        x.store (frame);
    }

    for (std::size_t k = 0; k < count; ++k)
    {
        y1[k].store (states[sections[k].state].y1);
        y2[k].store (states[sections[k].state].y2);
    }
}
} // namespace

void BiquadChain::processRun (std::span<Stereo> frames, std::span<const ChainSection> series,
                              std::uint64_t layout) noexcept
{
    // Until the sections are linked again, and with nothing to run, frame by frame.
    while (! frames.empty()
           && (layout != lastLayout || framesApart > 0 || series.empty() || series.size() > maxRunSections))
    {
        frames.front() = process (frames.front(), series, layout);
        frames = frames.subspan (1);
    }

    if (frames.empty())
        return;

    // Kept in case a frame comes out not finite: then the run goes again frame by frame, to recover as that does.
    auto& first = states[series.front().state];
    const auto firstInputs = std::pair { first.x1, first.x2 };
    std::array<std::pair<Wide, Wide>, maxRunSections> outputs;
    PerFrame<Stereo> input;
    PerFrame<Wide> run;

    for (std::size_t i = 0; i < series.size(); ++i)
        outputs[i] = { states[series[i].state].y1, states[series[i].state].y2 };

    for (std::size_t i = 0; i < frames.size(); ++i)
        run[i] = widen (input[i] = frames[i]);

    const auto runFrames = std::span (run).first (frames.size());
    auto x1 = Pair::of (first.x1), x2 = Pair::of (first.x2);

    for (std::size_t start = 0; start < series.size(); start += sectionsAtOnce)
    {
        const auto count = std::min (sectionsAtOnce, series.size() - start);
        const auto* sections = series.data() + start;

        // The next sections' last inputs are these sections' last outputs from before the run.
        const auto& last = states[sections[count - 1].state];
        const auto nextX1 = Pair::of (last.y1), nextX2 = Pair::of (last.y2);

        switch (count)
        {
            case 1: runSections<1> (runFrames, sections, states, x1, x2); break;
            case 2: runSections<2> (runFrames, sections, states, x1, x2); break;
            case 3: runSections<3> (runFrames, sections, states, x1, x2); break;
            default: runSections<sectionsAtOnce> (runFrames, sections, states, x1, x2); break;
        }

        if (start == 0)
        {
            x1.store (first.x1);
            x2.store (first.x2);
        }

        x1 = nextX1;
        x2 = nextX2;
    }

    auto isAllFinite = true;

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        frames[i] = narrow (run[i]);
        isAllFinite &= isFinite (frames[i]);
    }

    if (isAllFinite) [[likely]]
        return;

    std::tie (first.x1, first.x2) = firstInputs;

    for (std::size_t i = 0; i < series.size(); ++i)
        std::tie (states[series[i].state].y1, states[series[i].state].y2) = outputs[i];

    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = process (input[i], series, layout);
}

} // namespace Thudmesh
