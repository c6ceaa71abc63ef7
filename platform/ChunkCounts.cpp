#include "platform/ChunkCounts.h"

#include <optional>

namespace Thudmesh
{
namespace
{
/** The body of one chunk, read field by field. Reading past its end makes it fail for good. */
class ChunkBody
{
public:
    ChunkBody (juce::MemoryBlock data, bool isBigEndian) : bytes (std::move (data)), bigEndian (isBigEndian) {}

    /** A number of at most four bytes in the file's byte order, or a longer run of bytes passed over. */
    std::optional<juce::uint32> take (size_t size) { return take (size, bigEndian); }

    /** Four characters, which are in the order they are read whatever the file's byte order. */
    std::optional<juce::uint32> takeTag() { return take (4, true); }

    /** A writer may leave out the pad byte at the very end. */
    void skipPadded (size_t size, bool isPadded)
    {
        take (size);

        if (isPadded && ! isAtEnd())
            take (1);
    }

    bool isWhole() const noexcept { return ! failed; }
    bool isAtEnd() const noexcept { return position == bytes.getSize(); }

private:
    std::optional<juce::uint32> take (size_t size, bool mostSignificantFirst)
    {
        if (failed || size > bytes.getSize() - position)
        {
            failed = true;
            return std::nullopt;
        }

        juce::uint32 value = 0;

        for (size_t i = 0; i < size && size <= 4; ++i)
        {
            const auto byte = (juce::uint32) (juce::uint8) bytes[position + (mostSignificantFirst ? i : size - 1 - i)];
            value = value << 8 | byte;
        }

        position += size;
        return value;
    }

    juce::MemoryBlock bytes;
    size_t position = 0;
    bool bigEndian, failed = false;
};

constexpr juce::uint32 tag (const char (&name)[5]) noexcept
{
    return (juce::uint32) (juce::uint8) name[0] << 24 | (juce::uint32) (juce::uint8) name[1] << 16
           | (juce::uint32) (juce::uint8) name[2] << 8 | (juce::uint32) (juce::uint8) name[3];
}

/** A MARK chunk: a count, then per cue an identifier, a position and a Pascal string padded to an even length. */
bool marksFit (ChunkBody& body)
{
    for (auto count = body.take (2).value_or (0); count > 0 && body.isWhole(); --count)
    {
        body.take (6);
        const auto length = body.take (1).value_or (0);
        body.skipPadded (length, (length & 1) == 0);
    }

    return body.isWhole();
}

/** A COMT chunk: a count, then per note a time, a marker, and a text with its length, padded to an even length. */
bool commentsFit (ChunkBody& body)
{
    for (auto count = body.take (2).value_or (0); count > 0 && body.isWhole(); --count)
    {
        body.take (6);
        const auto length = body.take (2).value_or (0);
        body.skipPadded (length, (length & 1) != 0);
    }

    return body.isWhole();
}

/** A LIST of "adtl": labels and notes hold an identifier before their text, a region twenty bytes before its. */
bool labelsFit (ChunkBody& body)
{
    if (body.takeTag() != tag ("adtl"))
        return true;

    while (body.isWhole() && ! body.isAtEnd())
    {
        const auto type = body.takeTag().value_or (0);
        const auto length = body.take (4).value_or (0);
        const auto header = type == tag ("ltxt") ? 20u : type == tag ("labl") || type == tag ("note") ? 4u : 0u;

        if (length < header)
            return false;

        body.skipPadded (length, (length & 1) != 0);
    }

    return body.isWhole();
}

template <typename Check>
bool chunksFit (juce::InputStream& in, bool bigEndian, Check check)
{
    const auto read32 = [&] { return bigEndian ? (juce::uint32) in.readIntBigEndian() : (juce::uint32) in.readInt(); };

    while (in.getNumBytesRemaining() >= 8)
    {
        const auto type = (juce::uint32) in.readIntBigEndian();
        const auto length = read32();

        // The readers stop at a chunk that is longer than the rest of the file.
        if (length > in.getNumBytesRemaining())
            return true;

        const auto next = in.getPosition() + length + (length & 1);

        if (const auto wanted = check (type))
        {
            juce::MemoryBlock data;
            in.readIntoMemoryBlock (data, (ssize_t) length);

            if (ChunkBody body (std::move (data), bigEndian); ! wanted (body))
                return false;
        }

        in.setPosition (next);
    }

    return true;
}
} // namespace

bool chunkCountsFitTheirChunks (juce::InputStream& in)
{
    using Check = bool (*) (ChunkBody&);
    const auto start = in.getPosition();
    const auto form = (juce::uint32) in.readIntBigEndian();
    in.skipNextBytes (4);
    const auto kind = (juce::uint32) in.readIntBigEndian();
    bool fits = true;

    if (form == tag ("FORM") && (kind == tag ("AIFF") || kind == tag ("AIFC")))
        fits = chunksFit (in, true,
                          [] (juce::uint32 type) -> Check {
                              return type == tag ("MARK") ? marksFit : type == tag ("COMT") ? commentsFit : nullptr;
                          });
    else if ((form == tag ("RIFF") || form == tag ("RF64")) && kind == tag ("WAVE"))
        fits = chunksFit (in, false,
                          [] (juce::uint32 type) -> Check { return type == tag ("LIST") ? labelsFit : nullptr; });

    in.setPosition (start);
    return fits;
}
} // namespace Thudmesh
