#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Thudmesh
{
/** An open LV2 plug-in that does a job of ours, and the settings of its control ports, by symbol. Every other
    control port stays at its default.
*/
struct PeerSetting
{
    std::string uri;
    std::vector<std::pair<std::string, float>> controls;
};

/** Open LV2 plug-ins in series, stereo, loaded through lilv as a workstation loads them. */
class PeerChain
{
public:
    /** Empty, with `whyNot` telling why, when lilv or one of the plug-ins is missing or will not start. */
    PeerChain (const std::vector<PeerSetting>&, double sampleRate, int maxBlockSize);
    ~PeerChain();

    bool isReady() const noexcept { return whyNot.empty(); }

    /** Processes both channels in place. */
    void process (float* const* channels, int numFrames);

    std::string whyNot;

private:
    struct Instance;
    std::vector<std::unique_ptr<Instance>> instances;
};
} // namespace Thudmesh
