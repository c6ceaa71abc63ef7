/*
 * Keeps a curve as nodes with one bend for each segment and renders it into a table. Adding or
 * removing a node changes both lists together, because bend i belongs to the segment between nodes
 * i and i + 1.
 */
#include "ui/overlays/CurveShape.h"

namespace Thudmesh
{

namespace
{
constexpr float newNodeMargin = 0.01f; // from the ends
constexpr float nodeSpacing = 0.005f;

float clampLevel (float y)
{
    return std::clamp (y, -1.0f, 1.0f);
}

juce::Point<float> middleOf (const CurveNodes& nodes, size_t segment)
{
    return (nodes[segment] + nodes[segment + 1]) / 2.0f;
}

/** The first segment that reaches x, or else the last. */
size_t segmentAt (const CurveNodes& nodes, float x)
{
    size_t segment = 0;

    // Stopping at the last segment keeps segment + 1 a valid node. A node exactly at x still
    // belongs to the segment before it.
    while (segment + 2 < nodes.size() && nodes[segment + 1].x < x)
        ++segment;

    return segment;
}
} // namespace

CurveShape CurveShape::spanning (const CurveTable& table)
{
    return { { { 0.0f, table.front() }, { 1.0f, table.back() } }, { 0.0f } };
}

juce::Point<float> CurveShape::handleOf (size_t segment) const
{
    const auto middle = middleOf (nodes, segment);
    // The bend is an offset from the segment's middle, so the handle moves along with its nodes.
    return middle.withY (clampLevel (middle.y + bends[segment]));
}

size_t CurveShape::addNode (juce::Point<float> node)
{
    node.x = std::clamp (node.x, newNodeMargin, 1.0f - newNodeMargin);

    const auto segment = segmentAt (nodes, node.x);
    const auto after = (std::ptrdiff_t) segment + 1;

    bends[segment] = 0.0f;
    bends.insert (bends.begin() + after, 0.0f);
    nodes.insert (nodes.begin() + after, node);
    return segment + 1;
}

bool CurveShape::removeNode (size_t node)
{
    if (node == 0 || node + 1 >= nodes.size())
        return false;

    nodes.erase (nodes.begin() + (std::ptrdiff_t) node);
    // This bend belonged to the segment on the right; the one on the left now spans the joined
    // segment and is made straight.
    bends.erase (bends.begin() + (std::ptrdiff_t) node);
    bends[node - 1] = 0.0f;
    return true;
}

void CurveShape::moveNode (size_t node, juce::Point<float> target)
{
    if (node == 0 || node + 1 == nodes.size())
    {
        nodes[node] = target.withX (node == 0 ? 0.0f : 1.0f);
        return;
    }

    // The limits cross when the neighbours lie very close together.
    const auto limits = juce::Range<float>::between (nodes[node - 1].x + nodeSpacing, nodes[node + 1].x - nodeSpacing);
    nodes[node] = target.withX (limits.clipValue (target.x));
}

void CurveShape::moveHandle (size_t segment, float y)
{
    bends[segment] = y - middleOf (nodes, segment).y;
}

void CurveShape::keepInRange()
{
    for (auto& node : nodes)
        node = { std::clamp (node.x, 0.0f, 1.0f), clampLevel (node.y) };
}

CurveTable CurveShape::toTable() const
{
    CurveTable table;

    for (size_t i = 0; i < table.size(); ++i)
    {
        const float x = (float) i / (curveTableSize - 1);
        const auto segment = segmentAt (nodes, x);
        const auto from = nodes[segment], to = nodes[segment + 1];

        // A quadratic Bezier in y over a linear x.
        const float width = to.x - from.x;
        // Two nodes at the same x leave no width to divide by, so the first one's level is used.
        const float u = width > 1.0e-6f ? std::clamp ((x - from.x) / width, 0.0f, 1.0f) : 0.0f;
        const float v = 1.0f - u;

        // With both ends at 0 and the handle at 1, the middle comes to 2 * 0.5 * 0.5 * 1 = 0.5.
        table[i] = clampLevel (v * v * from.y + 2.0f * u * v * handleOf (segment).y + u * u * to.y);
    }

    return table;
}

} // namespace Thudmesh
