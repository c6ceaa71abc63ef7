#pragma once

#include "model/Connection.h"

#include <vector>

namespace Thudmesh
{
/** Edits of cables, routes and slots that change several values at once. Each joins the open step and gives it its
    name. */
class PatchOperations
{
public:
    virtual ~PatchOperations() = default;

    virtual std::vector<Connection> getConnections() const = 0;
    virtual void addCable (int src, int dest, float amount, int port) = 0;
    virtual void removeCable (int index) = 0;
    virtual void removeModuleCables (int slot) = 0;
    virtual void setCableAmount (int index, float amount) = 0;

    virtual void addModulation (int source, int slot, int destinationRow) = 0;

    /** Gives the new band, counted from 0, or -1 when all are placed. */
    virtual int addEqBand (int slot, float frequencyHz, float gainDb) = 0;
    virtual void removeEqBand (int slot, int band) = 0;
    virtual void swapModules (int slotA, int slotB) = 0;
};
} // namespace Thudmesh
