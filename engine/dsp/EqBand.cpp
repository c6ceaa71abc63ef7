/*
 * Designs the filter stages of one EQ band and lays them out as sections of a biquad chain.
 * BandDesigner fills an EqBandCoefficients with up to three kinds of stage: a peak, a cascade and
 * a single odd pole. EqBandCoefficients::make runs it from scratch, while EqBandDesign::make keeps
 * results and memory between calls, so that unchanged settings cost nothing and a frequency sweep
 * of a plain peak costs little.
 */
#include "engine/dsp/EqBand.h"

namespace Thudmesh
{

namespace
{
// At order 16 a wide bell takes two shelves of 8 sections each, which fills the cascade's 16
// exactly. A higher limit needs a larger maxSections.
constexpr int highestOrder = 16;
constexpr float butterworthQ = 0.70710677f;

// Writes directly into the given result and holds references to it, the settings and the memory,
// so it is used as a temporary within one call.
class BandDesigner
{
public:
    BandDesigner (const EqBandSettings& settings, double rate, EqBandMemory& kept, EqBandCoefficients& into) noexcept
        : result (into), band (settings), sampleRate (rate), order (limit (settings.slopeIndex + 1, 1, highestOrder)),
          memory (kept)
    {
        // The result may still hold an earlier design. Stages are appended or set only where
        // needed, so old ones would otherwise stay in the band.
        result.bellPeak.reset();
        result.cascade.count = 0;
        result.oddPole.reset();
        result.oddPoleIsHighpass = false;
    }

    void design() noexcept
    {
        switch (band.type)
        {
            case EqBandType::bell: designBell(); break;
            case EqBandType::lowShelf:
            case EqBandType::highShelf: designShelf(); break;
            case EqBandType::lowPass: designCut (BiquadType::lowpass); break;
            case EqBandType::highPass: designCut (BiquadType::highpass); break;
            case EqBandType::mShape: designMShape(); break;
            case EqBandType::mResonator: designMResonator(); break;
        }
    }

    // Order 5 gives two biquads and a one-pole. Only the first biquad takes the band's Q, so at
    // order 1, which has no biquad, Q has no effect.
    void designCut (BiquadType type) noexcept
    {
        for (int k = 0; k < order / 2; ++k)
            result.cascade.add (
                computeBiquadCoefficients (type, band.hz, 0.0f, k == 0 ? band.q : butterworthQ, sampleRate));

        if (order % 2 != 0)
            result.oddPole = OnePoleCoefficients::make (band.hz, sampleRate);

        result.oddPoleIsHighpass = type == BiquadType::highpass;
    }

    void designShelf() noexcept { addShelf (band.type, band.hz, sectionAmplitude (band.gainDb)); }

    /** A plain peak when narrow; when wide, a shelf up at one edge and a shelf back down at the other. */
    void designBell() noexcept
    {
        // The share of the gain in dB that goes to the shelves; the peak takes the rest. With 12
        // dB and a flatness of 0.25, the peak gets 9 dB and the shelves 3 dB. The frequency stays
        // out of both memos, so a sweep reuses them.
        const auto flatness = memory.blend.get (band.gainDb, band.q, numSections());

        if (flatness < 1.0f)
            result.bellPeak =
                memory.bellPeak.get ((1.0f - flatness) * band.gainDb, sharpness() * band.q, sampleRate).at (band.hz);

        if (flatness > 0.0f)
        {
            const auto edges = eqBandEdgeFrequencies (band.hz, band.q);
            const auto up = sectionAmplitude (flatness * band.gainDb);
            // A shelf section has its poles at the corner and its zeros at corner / amplitude, so
            // the corner is shifted to centre the slope on the edge. For an edge of 100 Hz and an
            // amplitude of 4, the corner is 200 Hz, the zeros sit at 50 Hz, and their geometric
            // mean is 100 Hz. The second shelf uses the reciprocal, which cancels the first above
            // the upper edge.
            addShelf (EqBandType::highShelf, cornerFrequencyFromQ (edges.lower, (float) up, sampleRate), up);
            addShelf (EqBandType::highShelf, cornerFrequencyFromQ (edges.upper, (float) (1.0 / up), sampleRate),
                      1.0 / up);
        }
    }

    void designMShape() noexcept
    {
        const auto centre = clampAudible (band.hz);
        // Octaves from the centre to the nearer audible limit. Capping both distances by it keeps
        // the peaks symmetrical and in range; an inner distance of 1 octave puts peaks at half and
        // twice the centre.
        const auto room = std::log2 (std::min (highestAudibleHz / centre, centre / lowestAudibleHz));
        const auto inner = std::exp2 (std::min (room, qToBandwidthOctaves (band.q)));
        const auto outer = std::exp2 (std::min (room, qToBandwidthOctaves (band.q / 2.0f)));

        addPeak (band.hz / outer, band.lowDb, sharpness());
        addPeak (band.hz / inner, band.highDb, sharpness());
        addPeak (band.hz * inner, band.highDb, sharpness());
        addPeak (band.hz * outer, band.lowDb, sharpness());
    }

    void designMResonator() noexcept
    {
        PartialList partials (band.hz, band.gainDb, band.resonatorMode);
        // Both calls build on the list's first partial, the band's own, so the upward series does
        // not continue from the downward one.
        appendHarmonicPartials (partials, band.lowDb, false);
        appendHarmonicPartials (partials, band.highDb, true);

        for (const auto& partial : partials.all())
            addPeak (partial.hz, partial.gainDb, sharpness() * band.q);
    }

    EqBandCoefficients& result;

private:
    // Orders 1 and 2 both give one section, 3 gives two and 16 gives eight.
    int numSections() const noexcept { return (order + 1) / 2; }

    /** A peak has no order, so a steeper slope raises its Q instead. */
    float sharpness() const noexcept { return 1.0f + 1.4f * (float) (numSections() - 1); }

    // The divisor is 40, not 20, because a section applies its amplitude squared. For 12 dB over
    // two sections this is 1.413, which squared is 6 dB for each.
    double sectionAmplitude (float gainDb) const noexcept { return std::pow (10.0, gainDb / (40.0 * numSections())); }

    void addPeak (float hz, float gainDb, float q) noexcept
    {
        result.cascade.add (computePeakingCoefficients (hz, gainDb, q, sampleRate));
    }

    /** Butterworth shelf sections; each changes the gain on its side of the corner by `amplitude` squared. */
    void addShelf (EqBandType type, float cornerHz, double amplitude) noexcept
    {
        // The tangent makes the digital corner land on the wanted frequency, and the clamp keeps
        // its argument in range. With an amplitude of 1 the numerator below equals the
        // denominator, so the section is flat.
        const auto k = std::tan (std::numbers::pi * clampCutoff (cornerHz, sampleRate) / sampleRate);
        const auto low = type == EqBandType::lowShelf ? k * amplitude : k;
        const auto high = type == EqBandType::lowShelf ? 1.0 : amplitude;

        for (int section = 0; section < numSections(); ++section)
        {
            // Spreads the pole pairs over a Butterworth response: 1.414 for one section, 0.765 and
            // 1.848 for two.
            const auto damping = 2.0 * std::sin ((2 * section + 1) * std::numbers::pi / (4 * numSections()));
            const auto a0 = 1.0 + damping * k + k * k;
            const auto squares = low * low + high * high;

            result.cascade.add ({ (squares + damping * low * high) / a0, 2.0 * (low * low - high * high) / a0,
                                  (squares - damping * low * high) / a0, 2.0 * (k * k - 1.0) / a0,
                                  (1.0 - damping * k + k * k) / a0 });
        }
    }

    const EqBandSettings& band;
    double sampleRate;
    int order;
    EqBandMemory& memory;
};

bool differsOnlyInHz (EqBandSettings a, const EqBandSettings& b) noexcept
{
    // `a` is a copy, so its frequency can be overwritten and the comparison still covers every
    // other field.
    a.hz = b.hz;
    return a == b;
}
} // namespace

EqBandCoefficients EqBandCoefficients::make (const EqBandSettings& settings, double sampleRate) noexcept
{
    EqBandCoefficients result;
    EqBandMemory memory;
    BandDesigner (settings, sampleRate, memory, result).design();
    return result;
}

bool EqBandDesign::make (const EqBandSettings& newSettings, double sampleRate) noexcept
{
    if (isMade && newSettings == settings && sampleRate == rate)
        return false;

    // While only its frequency moves, as in a sweep, one peak keeps its shape.
    if (const auto* peak = onePeak(); peak != nullptr && sampleRate == rate && differsOnlyInHz (settings, newSettings))
    {
        // Gain, Q, slope and rate are unchanged here, so the kept shape still holds and only its
        // frequency is applied.
        coefficients.bellPeak = peak->at (newSettings.hz);
        settings = newSettings;
        return true;
    }

    BandDesigner (newSettings, sampleRate, memory, coefficients).design();
    settings = newSettings;
    rate = sampleRate;
    isMade = true;
    return true;
}

// A partly flat bell also has a peak, but its shelves move with the frequency too, hence the test
// for an empty cascade. The pointer leads into `memory`, so a later `make` can change what it
// shows.
const PeakingShape* EqBandDesign::onePeak() const noexcept
{
    const auto isOnePeak = isMade && settings.type == EqBandType::bell && coefficients.bellPeak.has_value()
                           && coefficients.cascade.count == 0;
    return isOnePeak ? &*memory.bellPeak : nullptr;
}

// States go by kind of stage: 0 for the peak, 1 to 16 for the cascade, 17 for the odd pole. A
// stage thus keeps its state when another comes or goes. Sections are packed without gaps, and
// `sections` must have room for them all.
std::size_t EqBandCoefficients::toSections (std::span<ChainSection> sections, std::uint32_t firstState) const noexcept
{
    std::size_t count = 0;
    const auto add = [&] (const BiquadCoefficients& coefficients, std::uint32_t state) {
        sections[count++] = { coefficients, firstState + state };
    };

    if (bellPeak)
        add (*bellPeak, 0);

    for (std::uint32_t i = 0; i < cascade.count; ++i)
        add (cascade.sections[i], 1 + i);

    if (oddPole)
    {
        // The lowpass is (1 - p) x + p y1; the highpass, x less that, is p (x - x1 + y1).
        const auto p = (double) oddPole->pole;
        add (oddPoleIsHighpass ? BiquadCoefficients { p, -p, 0.0, -p, 0.0 }
                               : BiquadCoefficients { 1.0 - p, 0.0, 0.0, -p, 0.0 },
             1 + (std::uint32_t) maxSections);
    }

    return count;
}

} // namespace Thudmesh
