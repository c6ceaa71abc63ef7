/*
 * Converts drawn curves to and from comma-separated text, and holds for each kind its layout keys
 * and the table an edit starts from. A curve has two texts: the sampled values that are played,
 * and the nodes and bends behind them. Both parsers split the text and test the field count before
 * they write a result, so a text of the wrong length never yields half a curve.
 */
#include "model/CurveText.h"

#include "model/StoredNumbers.h"

namespace Thudmesh
{
namespace
{
constexpr int decimals = 5;

template <typename Shape>
CurveTable tabulate (Shape valueAtPosition)
{
    CurveTable table;

    // Dividing by 128 puts entry 0 at position 0 and entry 128 at exactly 1.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = (float) valueAtPosition ((double) i / (curveTableSize - 1));

    return table;
}

juce::StringArray splitFields (const juce::String& text)
{
    return juce::StringArray::fromTokens (text, ",", "");
}

float parseField (const juce::String& field)
{
    const auto value = readNumber (field);
    // NaN fails the comparison just as infinity does, and the limit also keeps a double such as
    // 1e39 from overflowing the cast to float.
    return std::abs (value) <= std::numeric_limits<float>::max() ? (float) value : 0.0f;
}
} // namespace

CurveTable makeIdentityCurve()
{
    return tabulate ([] (double x) { return 2 * x - 1; });
}

const std::array<CurveKindInfo, numCurveKinds>& curveKinds()
{
    static const auto kinds = []
    {
        const auto ramp = makeIdentityCurve();
        const auto sine = tabulate ([] (double x) { return std::sin (juce::MathConstants<double>::twoPi * x); });
        const auto ones = tabulate ([] (double) { return 1; });
        const CurveTable zeros {};

        const auto row = [] (CurveKind kind, const char* values, const char* nodes, const CurveTable& base)
        {
            const int count = kind == CurveKind::lfoCurve ? numLfos : numSlots;
            return CurveKindInfo { kind, IndexedKey (values, count), IndexedKey (nodes, count), base };
        };

        // infoOf indexes by CurveKind, so the rows must keep the enum's order. A missing row
        // changes the array's size, which then doesn't compile against the return type.
        return std::array {
            row (CurveKind::distCurve, "distCurve", "distCurveNodes", ramp),
            row (CurveKind::lfoCurve, "lfoCurve", "lfoCurveNodes", sine),
            row (CurveKind::volShaperCurve, "volShaperCurve", "volShaperCurveNodes", ones),
            row (CurveKind::waveshaperCurve, "waveshaperCurve", "waveshaperCurveNodes", ramp),
            row (CurveKind::sampleAmpEnvCurve, "sampleAmpEnvCurve", "sampleAmpEnvCurveNodes", ones),
            row (CurveKind::samplePitchEnvCurve, "samplePitchEnvCurve", "samplePitchEnvCurveNodes", zeros),
            row (CurveKind::pitchEnvCurve, "pitchEnvCurve", "pitchEnvModuleCurveNodes", zeros),
        };
    }();

    return kinds;
}

const CurveKindInfo& infoOf (CurveKind kind)
{
    return curveKinds()[(size_t) kind];
}

juce::String formatCurveValues (const CurveTable& table)
{
    juce::StringArray fields;

    for (const auto value : table)
        fields.add (juce::String (value, decimals));

    return fields.joinIntoString (",");
}

CurvePtr parseCurveValues (const juce::String& text)
{
    const auto fields = splitFields (text);

    if (fields.size() != curveTableSize)
        return {};

    auto table = std::make_shared<CurveTable>();
    std::ranges::transform (fields, table->begin(), parseField);
    return table;
}

// Writes the node count, then each x and y, then the bends. Three nodes and two bends give 1 + 6 +
// 2 = 9 fields, which is three per node as long as there is one bend fewer than nodes.
juce::String formatCurveNodes (const CurveNodes& nodes, const std::vector<float>& bends)
{
    juce::String text (nodes.size());

    for (const auto node : nodes)
        text << "," << juce::String (node.x, decimals) << "," << juce::String (node.y, decimals);

    for (const auto bend : bends)
        text << "," << juce::String (bend, decimals);

    return text;
}

bool parseCurveNodes (const juce::String& text, CurveNodes& nodes, std::vector<float>& bends)
{
    const auto fields = splitFields (text);
    const int count = fields.size() / 3;

    // Nine fields give a count of 3, which the first field must confirm. Returning ahead of
    // clear() is what keeps the caller's lists intact.
    if (count < 2 || fields.size() % 3 != 0 || readWholeNumber (fields[0], 0) != count)
        return false;

    nodes.clear();
    bends.clear();

    for (int i = 0; i < count; ++i)
        nodes.emplace_back (parseField (fields[1 + 2 * i]), parseField (fields[2 + 2 * i]));

    // With three nodes, fields 1 to 6 are coordinates and the bends are fields 7 and 8.
    for (int i = 1 + 2 * count; i < fields.size(); ++i)
        bends.push_back (parseField (fields[i]));

    return true;
}
} // namespace Thudmesh
