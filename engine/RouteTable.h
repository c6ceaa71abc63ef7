#pragma once

#include "engine/Run.h"
#include "engine/dsp/simd/RunArithmetic.h"
#include "model/Connection.h"

#include <bitset>
#include <span>
#include <vector>

namespace Thudmesh
{

/** The current run of everything that a cable can start from. */
struct Signals
{
    static constexpr std::size_t silence = 0, input = 1;

    static constexpr std::size_t out (int slot) noexcept { return input + 1 + (std::size_t) slot; }

    static constexpr std::size_t bandOut (int slot, int band) noexcept
    {
        return out (numSlots) + (std::size_t) (slot * numSplitBands + band);
    }

    PerFrame<Stereo>& operator[] (std::size_t source) noexcept { return runs[source]; }
    const PerFrame<Stereo>& operator[] (std::size_t source) const noexcept { return runs[source]; }

    std::array<PerFrame<Stereo>, input + 1 + numSlots*(1 + numSplitBands)> runs {};

    /** The modulator input of the slot whose module runs, which slots take in turn. */
    PerFrame<Stereo> modulators {};
};

/** A cable, ready to be summed. */
struct Route
{
    std::size_t source; // in Signals
    float gain;

    /** 1 for a cable into its own or an earlier slot. In the first frame of a run it reads the last cell. */
    unsigned framesLate;
};

/** Sums the routes into `sums`, which starts at `firstFrame` of the run: a single frame if any route is late. */
inline void sumRoutes (std::span<const Route> routes, const Signals& signals, std::size_t firstFrame,
                       std::span<Stereo> sums) noexcept
{
    const auto from = [&] (const Route& route)
    { return &signals[route.source][(firstFrame - route.framesLate) % maxRunLength]; };

    if (routes.empty())
    {
        std::ranges::fill (sums, Stereo {});
        return;
    }

    startScaled (sums, from (routes.front()), routes.front().gain);

    for (const auto& route : routes.subspan (1))
        addScaled (sums, from (route), route.gain);
}

/** The cables sorted by where they end. */
class RouteTable
{
public:
    RouteTable() = default;
    explicit RouteTable (std::span<const Connection> cables);

    /** The cables into a slot or `outputNode`, in the order of the cable list. */
    std::span<const Route> into (int node) const noexcept { return routes[(std::size_t) node]; }

    /** The slots that some cable goes into. */
    const std::bitset<numSlots>& fedSlots() const noexcept { return fed; }

    /** The signals that some cable reads one frame late. */
    std::span<const std::size_t> feedbackSources() const noexcept { return lateSources; }

private:
    std::array<std::vector<Route>, outputNode + 1> routes;
    std::vector<std::size_t> lateSources;
    std::bitset<numSlots> fed;
};

} // namespace Thudmesh
