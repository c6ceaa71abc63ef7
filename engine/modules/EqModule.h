#pragma once

#include "engine/dsp/EqSettings.h"
#include "engine/dsp/LinkedRun.h"
#include "engine/dsp/Memo.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

/** Every band on one chain, whose sections each pass and both channels share. */
class EqModule final : public Module
{
public:
    explicit EqModule (const ModuleSetup& setup)
        : Module (setup), passes (setup.arena),
          movingCoefficients (setup.arena.take<BiquadCoefficients> (movingCapacity))
    {}

    // Design 0 is the whole EQ's; design 1 + b is band b's.
    static constexpr int wholeDesign = 0, numDesigns = 1 + numEqBands;
    static constexpr int designOf (int band) noexcept { return 1 + band; }
    static constexpr int bandOf (int design) noexcept { return design - 1; }
    static constexpr std::uint32_t bandsOf (std::uint32_t designs) noexcept { return designs >> designOf (0); }

    /** Every value that the EQ reads, but the wet mix, which the slot reads. */
    static constexpr std::size_t numReads = (std::size_t) Param::eqBandCount - (std::size_t) Param::eqType1 + 2;

    std::span<const DesignReads> designs() const noexcept override;
    void update() noexcept override;
    void updateDesign (int design) noexcept override;
    Stereo process (Stereo) noexcept override;
    void processRun (std::span<Stereo> frames, RunSteps&) noexcept override;
    void reset() noexcept override { passes.reset(); }

private:
    static constexpr auto sectionsPerBand = EqBandCoefficients::maxChainSections;
    static_assert (numEqBands * sectionsPerBand <= LinkedRun::maxSections, "a run takes the whole chain at once");

    /** Of the moving sections' coefficients: a run of one band of the most sections. */
    static constexpr auto movingCapacity = maxRunLength * sectionsPerBand;

    struct Pass
    {
        explicit Pass (Arena& arena) : chain (arena, numEqBands * sectionsPerBand) {}

        void reset() noexcept { chain.reset(); }

        BiquadChain chain;
    };

    struct BandPlace
    {
        std::size_t first = 0, count = 0;
        std::uint32_t shape = 0;
        bool isOn = false;
    };

    /** A band that the matrix moves in a run, and the three values of it that a route may move. */
    struct Sweep
    {
        /** Whether a value differs from the frame before's, which the band's design was made for. */
        bool movesAt (std::size_t i) const noexcept { return hz.movesAt (i) || gainDb.movesAt (i) || q.movesAt (i); }

        /** The band's settings in frame `i`: what no route moves stays as the band's design read it. */
        EqBandSettings at (std::size_t i, const EqWhole& whole, const EqBandSettings& held) const noexcept
        {
            const auto valueAt = [i] (SlotContext::OverRun value, float unmoved)
            { return value.moves() ? value.at (i) : unmoved; };
            return whole.offset (held, valueAt (hz, held.hz), valueAt (gainDb, held.gainDb), valueAt (q, held.q));
        }

        int band;
        SlotContext::OverRun hz, gainDb, q;
    };

    bool readsStay() noexcept;
    void readWhole() noexcept;
    void designBand (std::size_t band) noexcept;
    void designBand (std::size_t band, const EqBandSettings&) noexcept;
    EqBandSettings readBand (int band) const noexcept;
    void placeSections() noexcept;
    std::span<const std::size_t> listMovingSections (std::uint32_t bands) noexcept;
    void sweep (std::span<Stereo> frames, RunSteps&) noexcept;
    void runBandSweeps (std::span<Stereo> frames, std::span<const Sweep>, std::uint32_t bands) noexcept;
    bool sweepsOnePeak (const Sweep&) const noexcept;
    void runPeakSweeps (std::span<Stereo> frames, std::span<const Sweep>, std::uint32_t bands) noexcept;
    void designPeakSweep (const Sweep&, std::size_t numFrames, std::size_t k, std::size_t numMoving) noexcept;
    void runStages (std::span<Stereo> frames, const MovingSections&) noexcept;

    // As the last block that no route moved found them.
    std::array<float, numReads> lastReads {};
    bool areReadsKept = false;

    EqWhole whole;
    Memo<&dbToGain> outputGain;
    std::array<EqBandSettings, numEqBands> bandSettings {}; // as they stand, before the offsets and a route move them
    std::array<EqBandDesign, numEqBands> bandDesigns;
    std::array<BandPlace, numEqBands> places {};

    std::array<ChainSection, numEqBands * sectionsPerBand> sections {};
    std::size_t numSections = 0;
    std::uint64_t layout = 0; // moves whenever the sections take other states
    bool isPlaced = false;
    PassStack<Pass> passes;

    // Of a run that the matrix moves: the sections of moving bands, and their coefficients frame by frame.
    std::array<std::size_t, numEqBands * sectionsPerBand> movingSections {};
    std::span<BiquadCoefficients> movingCoefficients;
};

} // namespace Thudmesh
