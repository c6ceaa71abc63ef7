#pragma once

#include "engine/RouteScaling.h"
#include "model/LiveParameters.h"

namespace Thudmesh
{

/** What decides the destinations that a module offers. */
struct DestinationFilter
{
    static DestinationFilter ofSlot (const LiveParameters&, int slot);

    bool operator== (const DestinationFilter&) const = default;

    /** Rows of `modDestinations`. */
    std::vector<int> destinations() const;

    std::optional<ModuleType> module; // none offers nothing
    int eqBands = 0;
};

/** The way that a route moves its destination, in plain values. */
struct ModulationSweep
{
    bool operator== (const ModulationSweep&) const = default;

    int destination = 0;       // row of `modDestinations`
    float start = 0;           // the knob's value
    float lowest = 0, end = 0; // at the source's lowest and highest value: the end of the way at full modulation
};

/** The ends that the route reaches: "3.1k → 10.3k Hz" */
juce::String modulationRangeText (const ModulationSweep&);

/** One row of the matrix, read from and written to its parameters. */
class ModulationRoute
{
public:
    ModulationRoute (const LiveParameters& parameters, int matrixRow) : params (parameters), row (matrixRow) {}

    /** This row's parameter, named by that of the first row. */
    Global param (Global first) const noexcept { return modRowParam (first, row); }

    bool isUsed() const noexcept { return params.getInt (param (Global::mod0Src)) != (int) ModSource::none; }
    int destination() const noexcept;

    // All of these are empty for None and Master.
    std::optional<int> slot() const noexcept;
    std::optional<ParamRef> destinationParameterForRow() const noexcept;
    std::optional<ModulationSweep> sweep() const;
    DestinationFilter destinationFilter() const;

    /** Sets the destination to the start, and the amount that reaches the end at full modulation, as far as the
        row's Mix and the source's own Amount let it. Both are plain values. */
    void setSweep (float start, float end) const;

    /** Moves a destination that the module does not offer to the first one that it does. */
    void fitDestination() const;

private:
    /** The offsets at the source's lowest and highest value, with this Amount. */
    std::pair<float, float> reach (float amount) const;

    const LiveParameters& params;
    int row;
};

/** The used rows and one more to fill in. */
int visibleMatrixRowCount (const LiveParameters&);

} // namespace Thudmesh
