/*
 * Keeps each curve as text in the layout tree and a decoded table of it in `curves`. A setter
 * writes or removes only the text; the tree's change callback then calls readCurveFromLayout,
 * which parses it and swaps the table in under curveLock, and passes the set to the engine. While
 * a state loads that callback is silent, so readCurvesFromLayout decodes every curve itself and
 * hands the engine the whole set once.
 */
#include "plugin/ThudmeshAudioProcessor.h"

// An edit only writes LAYOUT; the tables follow it, so undo needs nothing more.

namespace Thudmesh
{
CurvePtr ThudmeshAudioProcessor::getCurve (CurveKind kind, int index) const
{
    const juce::ScopedLock lock (curveLock);
    return curves.at (kind, index);
}

void ThudmeshAudioProcessor::setCurve (CurveKind kind, int index, const CurveTable& table)
{
    setLayoutProperty (infoOf (kind).valueKey[index], formatCurveValues (table));
}

void ThudmeshAudioProcessor::setCurvePoint (CurveKind kind, int index, int point, float value)
{
    const auto drawn = getCurve (kind, index);
    // With no curve drawn yet, the edit starts from the kind's base table. It works on a copy,
    // since other holders may still be reading the drawn one.
    auto table = drawn != nullptr ? *drawn : infoOf (kind).baseTable;
    // A point outside the table moves the nearest end: point -3 writes entry 0.
    table[(size_t) std::clamp (point, 0, curveTableSize - 1)] = std::clamp (value, -1.0f, 1.0f);
    setCurve (kind, index, table);
}

void ThudmeshAudioProcessor::clearCurve (CurveKind kind, int index)
{
    removeLayoutProperty (infoOf (kind).valueKey[index]);
}

void ThudmeshAudioProcessor::setCurveNodes (const juce::Identifier& key, const CurveNodes& nodes,
                                            const std::vector<float>& bends)
{
    setLayoutProperty (key, formatCurveNodes (nodes, bends));
}

bool ThudmeshAudioProcessor::getCurveNodes (const juce::Identifier& key, CurveNodes& nodes,
                                            std::vector<float>& bends) const
{
    return parseCurveNodes (layoutTree[key].toString(), nodes, bends);
}

CurvePtr ThudmeshAudioProcessor::readCurveFromLayout (CurveKind kind, int index)
{
    // Parsed before the lock is taken, so that getCurve waits only for an assignment. A null
    // result is stored as well and means that no curve is drawn.
    const auto table = parseCurveValues (layoutTree[infoOf (kind).valueKey[index]].toString());

    const juce::ScopedLock lock (curveLock);
    return curves.at (kind, index) = table;
}

void ThudmeshAudioProcessor::readCurvesFromLayout()
{
    for (const auto& info : curveKinds())
    {
        for (int index = 0; index < info.valueKey.size(); ++index)
        {
            // Writing it back leaves only texts of the regular form in the patch.
            if (const auto table = readCurveFromLayout (info.kind, index))
                setCurve (info.kind, index, *table);
            else
                clearCurve (info.kind, index);
        }
    }

    engine.setCurves (curves);
}
} // namespace Thudmesh
