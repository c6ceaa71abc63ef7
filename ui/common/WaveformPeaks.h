#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <span>
#include <vector>

namespace Thudmesh
{

/** The lowest and highest value of a sample under each column of a drawing.

    A sample is scanned once, into a summary from which any view of it is put together; the columns are then kept until
    the sample, the view or their number changes. It does not keep the sample alive.
*/
class WaveformPeaks
{
public:
    using Sample = std::shared_ptr<const juce::AudioBuffer<float>>;
    using Peak = juce::Range<float>;

    enum class Signal
    {
        firstChannel,
        mid
    };

    explicit WaveformPeaks (Signal signalToShow) : signal (signalToShow) {}

    /** The view is a part of the sample, from 0 to 1. Each column covers at least one frame; without frames there are
        no columns. The result holds until the next call.
    */
    std::span<const Peak> getColumns (const Sample&, int numColumns, juce::Range<float> view = { 0.0f, 1.0f });

private:
    static constexpr int framesPerBlock = 256;

    void summarise (const juce::AudioBuffer<float>&);
    Peak scan (const juce::AudioBuffer<float>&, int start, int end) const;
    Peak lookUp (const juce::AudioBuffer<float>&, int start, int end) const;

    Signal signal;
    std::weak_ptr<const juce::AudioBuffer<float>> summarised;
    std::vector<Peak> blocks, columns;
    juce::Range<float> columnsView;
};

} // namespace Thudmesh
