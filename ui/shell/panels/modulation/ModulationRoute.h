#pragma once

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

/** The way that a route moves its destination at full modulation. */
struct ModulationSweep
{
    bool operator== (const ModulationSweep&) const = default;

    int destination = 0;      // row of `modDestinations`
    float start = 0, end = 0; // plain values
};

/** "1.0k → 6.2k Hz" */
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

    /** Sets the destination to the start, and the amount that reaches the end. Both are plain values. */
    void setSweep (float start, float end) const;

    /** Moves a destination that the module does not offer to the first one that it does. */
    void fitDestination() const;

private:
    const LiveParameters& params;
    int row;
};

/** The used rows and one more to fill in. */
int visibleMatrixRowCount (const LiveParameters&);

} // namespace Thudmesh
