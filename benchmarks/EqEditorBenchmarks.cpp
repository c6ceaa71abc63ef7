#include "benchmarks/Ratio.h"
#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/overlays/eq/EqEditorOverlay.h"

namespace Thudmesh
{
namespace
{
/** A frame with two spectra of noise, the most jagged lines there are, against a frame of silence. */
void eqEditorNoiseAgainstSilence (benchmark::State& state)
{
    auto patch = Patch::single (EqMode::full);
    patch.module (1, EqMode::full).render (noise (0.5f, 4096));

    EqEditorOverlay noisy (patch.processor), silent (patch.processor);
    juce::Image screen (juce::Image::ARGB, 1100, 640, true);

    for (int slot = 0; auto* editor : { &noisy, &silent })
    {
        editor->setBounds (screen.getBounds());
        editor->open (slot++);
    }

    pumpMessages (1000); // until the spectra have settled

    const auto paint = [&] (EqEditorOverlay& editor)
    {
        juce::Graphics g (screen);
        editor.paintEntireComponent (g, false);
    };

    measureRatio (
        state, [&] { paint (noisy); }, [&] { paint (silent); });
}
} // namespace

BENCHMARK (eqEditorNoiseAgainstSilence)->Iterations (30);

} // namespace Thudmesh
