/*
 * Compares painting the cards with the costliest faces to painting plain lowpass filters, and
 * refreshing unchanged cards to painting them. The modules go into the processor first; a Sheet
 * then shows twelve consecutive slots and paints them once in its constructor, so that first paint
 * is outside the timing.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/Audio.h"
#include "tests/support/CardStage.h"
#include "tests/support/TestProcessor.h"

#include <numeric>

namespace Thudmesh
{

namespace
{
constexpr int numCards = 12;

/** Twelve cards in view. */
struct Sheet
{
    Sheet (ThudmeshAudioProcessor& processor, int firstSlot) : stage (processor, slotsFrom (firstSlot), 4)
    {
        paintAll();
    }

    static std::vector<int> slotsFrom (int firstSlot)
    {
        std::vector<int> slots (numCards);
        std::iota (slots.begin(), slots.end(), firstSlot);
        return slots;
    }

    /** An idle frame repaints nothing, so this is its worst case: the system has asked for the whole window. */
    void paintAll()
    {
        stage.refresh();
        juce::Graphics g (screen);
        stage.paintEntireComponent (g, false);
    }

    CardStage stage;
    // Sized from the stage, which therefore has to be declared first.
    juce::Image screen { juce::Image::ARGB, stage.getWidth(), stage.getHeight(), true };
};

void addDefaultFilters (ThudmeshAudioProcessor& processor, int firstSlot)
{
    for (const int slot : Sheet::slotsFrom (firstSlot))
        setModule (processor, slot, typeOf (FilterType::lowpass));
}

/** 96-peak combs, 16-band EQs and five-minute samples, four of each. */
void addCostliestFaces (ThudmeshAudioProcessor& processor)
{
    const auto& params = processor.params;
    const juce::TemporaryFile file (".wav");
    // Five minutes at 48,000 Hz are 14,400,000 samples, written and loaded once. Slot 2 is the
    // first sample card and the source of the copies below; the file itself is deleted when this
    // function returns.
    processor.loadSample (2, writeWav (file.getFile(), monoBuffer (noise (0.8f, 5 * 60 * 48000))));

    for (int comb = 0; comb < numCards; comb += 3)
    {
        // Each pass fills three neighbouring slots, so combs take 0, 3, 6 and 9, EQs 1, 4, 7 and
        // 10, and samples 2, 5, 8 and 11.
        const int eq = comb + 1, sample = comb + 2;

        setModule (processor, comb, typeOf (FilterType::combPlus));
        params.set ({ comb, Param::filterCutoff }, 100);
        params.set ({ comb, Param::filterRange }, specOf (Param::filterRange).range.end);

        setModule (processor, eq, typeOf (EqMode::full));
        params.set ({ eq, Param::eqBandCount }, numEqBands);

        for (int band = 0; band < numEqBands; ++band)
        {
            params.setChoice ({ eq, eqParam (Param::eqType1, band) }, EqBandType::mResonator);
            params.set ({ eq, eqParam (Param::eqGain1, band) }, 6);
        }

        setModule (processor, sample, typeOf (UtilityType::sample));
        processor.copySample (2, sample);
    }
}

void costliestFacesAgainstDefaultFilters (benchmark::State& state)
{
    auto& processor = freshProcessor();
    addCostliestFaces (processor);
    addDefaultFilters (processor, numCards);

    // Both sheets show one processor, slots 0 to 11 against 12 to 23, with equally many cards, so
    // the faces make the difference.
    Sheet costly (processor, 0), plain (processor, numCards);
    measureRatio (
        state, [&] { costly.paintAll(); }, [&] { plain.paintAll(); }, 2.0);
}

void idleCardsAgainstPaintingThem (benchmark::State& state)
{
    auto& processor = freshProcessor();
    addCostliestFaces (processor);

    Sheet sheet (processor, 0);
    // paintAll() starts with the same refresh(), so the reference holds the work plus the
    // painting.
    measureRatio (
        state, [&] { sheet.stage.refresh(); }, [&] { sheet.paintAll(); });
}
} // namespace

BENCHMARK (costliestFacesAgainstDefaultFilters)->Iterations (30);
BENCHMARK (idleCardsAgainstPaintingThem)->Iterations (30);

} // namespace Thudmesh
