/*
 * Saves bytes by filling a temporary file beside the target and moving it over the target only
 * once its size checks out. XML is rendered to memory first and takes the same path.
 */
#include "platform/SafeWriters.h"

namespace Thudmesh
{

// File::replaceWithData puts its temporary file in place even when the disk filled up half-way.
bool writeFileSafely (const juce::File& file, const void* data, size_t numBytes)
{
    if (file.isDirectory() || file.getParentDirectory().createDirectory().failed())
        return false;

    const juce::TemporaryFile temporary (file, file.getSiblingFile ("." + juce::Uuid().toString() + ".tmp"));

    {
        juce::FileOutputStream out (temporary.getFile());

        if (out.failedToOpen() || (numBytes > 0 && ! out.write (data, numBytes)))
            return false;

        // A successful write may only have filled the stream's buffer, so a full disk can first
        // show here.
        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    return temporary.getFile().getSize() == static_cast<juce::int64> (numBytes)
           && temporary.overwriteTargetFileWithTemporary();
}

bool writeXmlSafely (const juce::File& file, const juce::XmlElement& document)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);
    return writeFileSafely (file, text.getData(), text.getDataSize());
}

} // namespace Thudmesh
