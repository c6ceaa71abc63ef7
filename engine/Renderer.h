#pragma once

#include "engine/Capture.h"
#include "engine/ListenFilter.h"
#include "engine/MasterSection.h"
#include "engine/ModMatrix.h"
#include "engine/OutputMonitor.h"
#include "engine/SilenceDetector.h"
#include "engine/SlotRack.h"

#include <cstdint>
#include <optional>

namespace Thudmesh
{

/** The audio thread's side of the engine: transport, notes and the road from input to output. */
class Renderer
{
public:
    Renderer (EngineDisplay&, std::span<SlotDisplay>, Capture&);

    void bindParameters (const LiveParameters& params) noexcept
    {
        context.params = &params;
        readChanges.reset();
    }
    void provideRoomReverb (int slot) { roomReverbs.provide (*context.params, slot); }
    void prepare (double sampleRate);
    double getSampleRate() const noexcept { return context.sampleRate; }

    void followTransport (const juce::AudioPlayHead::PositionInfo&) noexcept;
    void beginBlock (const RouteTable&, const SampleSet&, const CurveSet&) noexcept;
    void stopPlayback() noexcept { rack->stopPlayback(); }

    /** In place. With both pointers on one channel, that channel receives the right output. */
    void render (float* left, float* right, int startFrame, int endFrame) noexcept;
    void endBlock() noexcept;

    void handleNoteOn (int note) noexcept;
    void handleNoteOff() noexcept;
    void releaseAllNotes() noexcept;

private:
    void updateModulation (std::span<const Stereo> input, bool isSilent, bool isReadOnlyAtTheEnd) noexcept;

    /** `isSilent` if the input, which has been made finite, holds nothing but zeros. True if the output is silence.
     */
    bool processRun (std::span<const Stereo> input, std::span<Stereo> output, bool isSilent) noexcept;
    std::size_t passOverSilence (float* left, float* right, std::size_t numFrames) noexcept;

    EngineDisplay& display;
    const std::span<SlotDisplay> slotDisplays;
    Capture& capture;

    RoomReverbs roomReverbs;
    EngineContext context { .roomReverbs = &roomReverbs };
    bool playing = false;
    bool wasPlaying = false;                  // as `playing`, but a prepare forgets it
    std::size_t bytesPerSlot = 0;             // at the current rate
    std::optional<std::uint64_t> readChanges; // the parameters' change count when the settings were last read
    ModSourceSet sourcesInUse;

    SilenceDetector silence;
    ModSources sources { context, display };
    ModOffsets offsets;
    ModMatrix matrix { context, offsets, display };
    std::optional<SlotRack> rack;
    MasterSection master { context };
    OutputMonitor monitor { display };
    ListenFilter listen { display };
};

} // namespace Thudmesh
