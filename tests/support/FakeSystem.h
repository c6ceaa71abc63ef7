#pragma once

#include "tests/support/TemporaryUser.h"

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>

namespace Thudmesh
{

/** While this lives, the desktop's opener is a script that notes each argument that it is given. */
class FakeDesktop
{
public:
    FakeDesktop()
    {
        const auto opener = scratchFile ("xdg-open");
        opener.replaceWithText ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + log.getFullPathName() + "'\n", false, false,
                                "\n");
        opener.setExecutePermission (true);
        setenv ("PATH", (opener.getParentDirectory().getFullPathName() + ":" + path).toRawUTF8(), 1);
    }

    ~FakeDesktop() { setenv ("PATH", path.toRawUTF8(), 1); }

    /** Waits until something has been opened, and gives all that was since the last call. */
    juce::String takeOpened() const
    {
        for (int tries = 0; tries < 1000 && log.getSize() == 0; ++tries)
            juce::Thread::sleep (10);

        const auto opened = log.loadFileAsString().trimEnd();
        log.deleteFile();
        return opened;
    }

private:
    const juce::File log = scratchFile ("opened.txt");
    const juce::String path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
};

/** While this lives, every write stops at the given size of file. Unlike permissions, it also holds for root. */
class FullDisk
{
public:
    explicit FullDisk (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        const rlimit limit { bytes, previous.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = std::signal (SIGXFSZ, SIG_IGN);
};

} // namespace Thudmesh
#endif
