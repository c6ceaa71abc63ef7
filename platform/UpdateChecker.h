#pragma once

#include "platform/BuildSettings.h"

#include <thread>

namespace Thudmesh
{

/** Asks the update service once, in the background, whether there is a newer version. A failure stays silent. */
class UpdateChecker
{
public:
    /** Read and written on the message thread only. */
    struct Info
    {
        bool done = false;
        bool updateAvailable = false; // newer, and not skipped by the user
        juce::String currentVersion;
        juce::String latestVersion;
        juce::String downloadUrl;
        juce::String notes;
    };

    /** With an empty endpoint no request is made and the check is done at once. */
    void launch (const juce::String& currentVersion, std::shared_ptr<Info>,
                 const juce::String& endpoint = BuildSettings::updateEndpoint());

private:
    static void run (std::stop_token, const juce::String& endpoint, const juce::String& currentVersion,
                     const std::shared_ptr<Info>&);

    std::jthread job; // stopped and joined with the checker, which takes no waiting
};

/** 1, 0 or -1. Each dotted part counts as its leading digits, a missing part as 0. */
int compareVersionStrings (const juce::String& a, const juce::String& b);

/** Keeps this version from being offered again on this computer. */
void writeSkipVersion (const juce::String& version);

} // namespace Thudmesh
