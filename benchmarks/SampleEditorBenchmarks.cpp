/*
 * Paints two sample editors into the same off-screen image, one holding 300 seconds of noise and
 * the other one second. The longer has 300 times the samples but may take at most twice the time.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/Patch.h"
#include "tests/support/TemporaryUser.h"
#include "ui/overlays/sample/SampleEditorOverlay.h"

namespace Thudmesh
{
namespace
{
/** An idle frame with a five-minute sample against one with a one-second sample. */
void sampleEditorOfFiveMinutesAgainstOneSecond (benchmark::State& state)
{
    auto& processor = freshProcessor();
    SampleEditorOverlay longEditor (processor), shortEditor (processor);
    juce::Image screen (juce::Image::ARGB, 1100, 600, true);

    const auto open = [&] (SampleEditorOverlay& editor, int slot, int seconds)
    {
        setModule (processor, slot, { ModuleKind::utility, (int) UtilityType::sample });
        // The file is named after the slot, which keeps the two samples apart.
        const bool loaded = processor.loadSample (slot, writeWav (scratchFile (slotLabel (slot) + ".wav"),
                                                                  monoBuffer (noise (0.8f, seconds * (int) testRate))));

        // Without a sample both editors would paint the same empty view.
        if (! loaded)
            state.SkipWithError ("the sample did not load");

        editor.setBounds (screen.getBounds());
        editor.open (slot);
    };

    // Painting straight into the image needs no window on screen, and a new context each time
    // starts from default drawing state.
    const auto paint = [&] (SampleEditorOverlay& editor)
    {
        juce::Graphics g (screen);
        editor.paintEntireComponent (g, false);
    };

    // Both samples are written and loaded before the timing starts.
    open (longEditor, 0, 300);
    open (shortEditor, 1, 1);

    measureRatio (
        state, [&] { paint (longEditor); }, [&] { paint (shortEditor); }, 2.0);
}
} // namespace

BENCHMARK (sampleEditorOfFiveMinutesAgainstOneSecond)->Iterations (30);

} // namespace Thudmesh
