/*
 * Works out where cables run and which pin, handle or cable lies under a point. Nothing is stored:
 * input points are computed from the snapshot on each call, in the order of its cables, so one
 * index serves both lists. The hit tests build on the same points and on the same curve that
 * `makeCablePath` draws, which keeps what is hit in line with what is seen. NodeGraph stands apart
 * and answers which nodes lead to which.
 */
#include "ui/canvas/CableGeometry.h"

namespace Thudmesh
{
namespace
{
constexpr int pinReach = 9; // pixels
constexpr int piecesPerCable = 32;

bool isWithinReach (juce::Point<int> pin, juce::Point<int> point)
{
    // The cast drops the fraction, so a distance of 9.9 still counts as 9 and hits.
    return (int) pin.toFloat().getDistanceFrom (point.toFloat()) <= pinReach;
}

/** Both control points stand half-way, so a cable leaves and arrives level. */
struct CableCurve
{
    juce::Point<float> from, to;

    juce::Point<float> firstControl() const { return from.withX ((from.x + to.x) / 2); }
    juce::Point<float> secondControl() const { return to.withX ((from.x + to.x) / 2); }

    // The cubic Bézier in Bernstein form: t = 0 gives `from` and t = 1 gives `to`.
    juce::Point<float> pointAt (float t) const
    {
        const auto u = 1 - t;
        return from * (u * u * u) + firstControl() * (3 * u * u * t) + secondControl() * (3 * u * t * t)
               + to * (t * t * t);
    }

    // Approximates the curve by 32 straight pieces and takes the least distance to one of them.
    // `foot` only receives the nearest point that the call insists on returning.
    float distanceFrom (juce::Point<float> point) const
    {
        auto nearest = std::numeric_limits<float>::max();
        juce::Point<float> start = from, foot;

        for (int piece = 1; piece <= piecesPerCable; ++piece)
        {
            const auto end = pointAt ((float) piece / piecesPerCable);
            nearest = std::min (nearest, juce::Line (start, end).getDistanceFromPoint (point, foot));
            start = end;
        }

        return nearest;
    }
};
} // namespace

std::vector<juce::Point<int>> computeCableInputPoints (const PatchSnapshot& patch)
{
    // Two passes, because the height of a pin depends on how many cables arrive in all. Hidden
    // cables with valid ends count too and keep their places.
    std::array<int, numNodes> arriving {}, placed {};

    for (const auto& cable : patch.cables)
        if (hasValidEnds (cable))
            ++arriving[nodeIndex (cable.dest)];

    // One point for each cable, so that indices match. A cable without valid ends leaves its point
    // at the origin.
    std::vector<juce::Point<int>> points (patch.cables.size());

    for (size_t i = 0; i < points.size(); ++i)
    {
        if (const auto& cable = patch.cables[i]; hasValidEnds (cable))
        {
            const auto dest = nodeIndex (cable.dest);
            const auto bounds = patch[cable.dest].bounds;
            // Places count from 1: of two cables into a node, the first gets place 1 of 2 and the
            // second 2 of 2.
            points[i] = { bounds.getX(), CardGeometry::pinY (bounds, ++placed[dest], arriving[dest]) };
        }
    }

    return points;
}

juce::Path makeCablePath (juce::Point<int> from, juce::Point<int> to)
{
    const CableCurve curve { from.toFloat(), to.toFloat() };

    juce::Path path;
    path.startNewSubPath (curve.from);
    path.cubicTo (curve.firstControl(), curve.secondControl(), curve.to);
    return path;
}

// A lone pin has port 0, while several are numbered from 1: a count of 3 gives ports 1, 2 and 3.
std::vector<OutputPin> outputPinsOf (const PatchSnapshot& patch, int node)
{
    std::vector<OutputPin> pins;

    if (patch.hasOutputPin (node))
        for (int port = 1, count = patch.getOutputPortCount (node); port <= count; ++port)
            pins.push_back ({ node, count == 1 ? 0 : port });

    return pins;
}

NodeGraph::NodeGraph (std::span<const Connection> cables)
{
    for (size_t node = 0; node < reaches.size(); ++node)
        reaches[node].set (node);

    for (const auto& cable : cables)
        if (hasValidEnds (cable))
            reaches[nodeIndex (cable.src)].set (nodeIndex (cable.dest));

    // Warshall's closure: one pass answers for every cable.
    for (size_t via = 0; via < reaches.size(); ++via)
        for (auto& targets : reaches)
            if (targets[via])
                targets |= reaches[via];
}

// An index that is no node reaches nothing, and is tested before it can be used on the array.
bool NodeGraph::isReachable (int start, int target) const noexcept
{
    return isNode (start) && isNode (target) && reaches[nodeIndex (start)][nodeIndex (target)];
}

// Searches from the top card down, so where pins overlap the upper one is hit. A default pin means
// none.
OutputPin findOutputPinAt (const PatchSnapshot& patch, const CardStack& stack, juce::Point<int> point)
{
    for (const auto node : stack.fromTop())
        for (const auto pin : outputPinsOf (patch, node))
            if (isWithinReach (patch.getOutputPinPosition (node, pin.port), point))
                return pin;

    return {};
}

int findCableHandleAt (const PatchSnapshot& patch, juce::Point<int> point)
{
    const auto inputPoints = computeCableInputPoints (patch);

    for (size_t i = 0; i < inputPoints.size(); ++i)
        if (isWithinReach (inputPoints[i], point) && patch.isCableShown (patch.cables[i]))
            return (int) i;

    return noCable;
}

// The limit shrinks to the best distance so far, so the nearest cable wins, the first of equals is
// kept, and a cable at exactly `maxDistance` is not found.
int findCableNear (const PatchSnapshot& patch, juce::Point<int> point, float maxDistance)
{
    const auto inputPoints = computeCableInputPoints (patch);
    auto found = noCable;

    for (size_t i = 0; i < inputPoints.size(); ++i)
    {
        const auto& cable = patch.cables[i];

        if (! patch.isCableShown (cable))
            continue;

        const CableCurve curve { patch.getOutputPinPosition (cable.src, cable.port).toFloat(),
                                 inputPoints[i].toFloat() };

        if (const auto distance = curve.distanceFrom (point.toFloat()); distance < maxDistance)
        {
            maxDistance = distance;
            found = (int) i;
        }
    }

    return found;
}
} // namespace Thudmesh
