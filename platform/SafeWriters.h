#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{

/** Writes the file whole or not at all, creating its folders. After a failure the old file is as it was. */
[[nodiscard]] bool writeFileSafely (const juce::File&, const void* data, size_t numBytes);

/** The same for a document, in the framework's default text format. */
[[nodiscard]] bool writeXmlSafely (const juce::File&, const juce::XmlElement&);

} // namespace Thudmesh
