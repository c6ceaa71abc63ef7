#pragma once

#include "model/CurveText.h"

namespace Thudmesh
{

/** A curve made of nodes joined by bent segments. x runs from 0 to 1 and y from -1 to 1.

    It is empty, or has at least two nodes and one bend for each segment.
*/
struct CurveShape
{
    /** One straight segment between the ends of a table. */
    static CurveShape spanning (const CurveTable&);

    /** A segment's control point, which pulls its middle half of the way. */
    juce::Point<float> handleOf (size_t segment) const;

    /** Splits a segment into two straight ones and returns the new node's index. */
    size_t addNode (juce::Point<float>);

    /** Joins the node's two segments into a straight one. The two ends refuse. */
    bool removeNode (size_t node);

    /** The ends keep their x, and an inner node stays between its neighbours. */
    void moveNode (size_t node, juce::Point<float> target);

    void moveHandle (size_t segment, float y);

    /** For stored shapes: a damaged file may hold nodes that could be neither drawn nor grabbed. */
    void keepInRange();

    CurveTable toTable() const;

    CurveNodes nodes;
    std::vector<float> bends;
};

} // namespace Thudmesh
