/*
 * Holds the display orders as tables built at compile time, and picks the one that fits a
 * parameter. In each table the place is the position on the knob or in the menu, and the number
 * stored there is the parameter's index. The public orders are only views of these tables, so
 * handing one out copies no items. To move a type in the lists, move its name in the table; the
 * stored indices stay as they are.
 */
#include "ui/common/DisplayOrders.h"

namespace Thudmesh
{

namespace
{
// Turns a list of enumerators into their indices. In filterTypes, for example, position 3 holds
// the index of bandpass, whatever number that is in the enum.
template <typename Choice, size_t size>
consteval auto indicesOf (const Choice (&items)[size])
{
    // A type that is added to the enum but not to its list stops the build here. Only the number
    // of items is compared, so take care to list each item exactly once.
    static_assert (size == numChoices<Choice>);

    std::array<int, size> indices {};
    std::ranges::transform (items, indices.begin(), [] (Choice item) { return (int) item; });
    return indices;
}

// clang-format off
constexpr auto filterTypes = []
{
    using enum FilterType;
    return indicesOf ({ bypass, lowpass, highpass, bandpass, notch, peak, allpass, diodeLp, formant, resonator,
                        resonatorEven, resonatorOdd, chorus, am, sampleHold, combPlus, combMinus, flangerPlus,
                        flangerMinus, phaserPlus, phaserMinus });
}();

constexpr auto distCurves = []
{
    using enum DistCurveType;
    return indicesOf ({ softClip, presence, tubeAmp, saturator, diode, hardClip, clipDistortion, rectify, cubic,
                        foldback, wavewrap, square, warble, fuzz, bitcrush, decimator, zeroSquare, resonator,
                        resonatorEven, resonatorOdd, waveshape });
}();

// This list has no bypass, but it has ringMod, which the other two filter lists lack.
constexpr auto phatFilterTypes = []
{
    using enum PhatFilterType;
    return indicesOf ({ lowpass, highpass, bandpass, notch, peak, allpass, diodeLp, formant, resonator, resonatorEven,
                        resonatorOdd, chorus, am, sampleHold, ringMod, combPlus, combMinus, flangerPlus, flangerMinus,
                        phaserPlus, phaserMinus });
}();

constexpr auto phatDistortionTypes = []
{
    using enum PhatDistortionType;
    return indicesOf ({ soft, scream, tube, saturator, diode, hard, clipDistortion, rectify, grit, fold, wavewrap,
                        squared, warble, dirt, bitcrusher, decimator, zeroSquare, resonator, resonatorEven,
                        resonatorOdd, waveshape });
}();

// The names run as in phatFilterTypes without ringMod, but the table has to be its own because its
// indices come from another enum.
constexpr auto dualFilterTypes = []
{
    using enum DualFilterType;
    return indicesOf ({ lowpass, highpass, bandpass, notch, peak, allpass, diodeLp, formant, resonator, resonatorEven,
                        resonatorOdd, chorus, am, sampleHold, combPlus, combMinus, flangerPlus, flangerMinus,
                        phaserPlus, phaserMinus });
}();
// clang-format on
} // namespace

// The tables have static storage, so a copy of a view stays valid for the whole run. With
// constinit the views are ready before any code runs, even for static objects in other files that
// use them as they start.
constinit const DisplayOrder filterTypeDisplayOrder { filterTypes };
constinit const DisplayOrder distCurveDisplayOrder { distCurves };
constinit const DisplayOrder phatFilterTypeDisplayOrder { phatFilterTypes };
constinit const DisplayOrder phatFilterDistTypeDisplayOrder { phatDistortionTypes };
constinit const DisplayOrder dualFilterTypeDisplayOrder { dualFilterTypes };

DisplayOrder displayOrderOf (ParamRef ref)
{
    // Comes first, so that param() is asked only of a parameter that belongs to a slot.
    if (ref.isGlobal())
        return {};

    switch (ref.param())
    {
        case Param::filterType: return filterTypeDisplayOrder;
        case Param::distCurve: return distCurveDisplayOrder;
        case Param::utilDonkeyFilterType: return phatFilterTypeDisplayOrder;

        case Param::utilDonkeyDist1Type:
        case Param::utilDonkeyDist2Type:
        case Param::utilDonkeyDist3Type: return phatFilterDistTypeDisplayOrder;

        case Param::dualFilterAType:
        case Param::dualFilterBType: return dualFilterTypeDisplayOrder;

        default: return {};
    }
}

} // namespace Thudmesh
