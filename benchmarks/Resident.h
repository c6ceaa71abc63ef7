#pragma once

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <malloc.h>

namespace Thudmesh
{
/** What the process holds in memory now. */
inline double residentMegabytes()
{
    const auto status = juce::File ("/proc/self/status").loadFileAsString();
    return status.fromFirstOccurrenceOf ("VmRSS:", false, false).getDoubleValue() / 1024;
}

/** Gives back what earlier rows have freed, so that what is measured next does not live in their pages. */
inline void releaseFreedMemory()
{
    malloc_trim (0);
}
} // namespace Thudmesh
#endif
