#include "platform/SafeReaders.h"

#include <optional>
#include <span>
#include <string_view>

namespace Thudmesh
{
namespace
{
/** A pinned parameter in a bank's preset lies eight levels down. */
constexpr int maxDepth = 32;

/** The distinct names met so far, which the framework would pool. Most names are met again, and a check of a tree
    meets every one of them, so they are kept in one open table that is never more than a third full.
*/
class DistinctNames
{
public:
    /** False once there are more than maxTreeNames. The text must outlive this. */
    bool add (std::string_view name)
    {
        // An empty slot holds a view of nothing at all.
        if (name.data() == nullptr)
            name = std::string_view ("", 0);

        for (auto slot = hashOf (name) & (capacity - 1);; slot = (slot + 1) & (capacity - 1))
        {
            if (auto& entry = table[slot]; entry.data() == nullptr)
            {
                entry = name;
                return ++count <= maxTreeNames;
            }
            else if (entry == name)
                return true;
        }
    }

private:
    static constexpr size_t capacity = 65'536;
    static_assert (capacity > 3 * maxTreeNames);

    /** FNV-1a. */
    static size_t hashOf (std::string_view name)
    {
        juce::uint64 hash = 0xcbf29ce484222325;

        for (const auto c : name)
            hash = (hash ^ (juce::uint8) c) * 0x100000001b3;

        return (size_t) hash;
    }

    std::vector<std::string_view> table = std::vector<std::string_view> (capacity);
    size_t count = 0;
};

/** Walks the binary tree format without building anything. */
class TreeChecker
{
public:
    explicit TreeChecker (std::string_view data) : rest (data) {}

    bool skipWholeTree() { return countItems (1) && skipTree (0); }

    /** A node's children are counted with its properties, as its lists declare them. */
    bool skipTree (int depth)
    {
        return depth < maxDepth && skipName()
               && skipList (maxTreeProperties,
                            [this, index = size_t {}]() mutable { return skipPropertyName (index++) && skipValue(); })
               && skipList (std::numeric_limits<size_t>::max(), [this, depth] { return skipTree (depth + 1); });
    }

    /** The values passed so far that should be UTF-8 and are not. */
    std::vector<std::string_view> malformedTexts;

private:
    std::optional<std::string_view> take (size_t size)
    {
        if (size > rest.size())
            return std::nullopt;

        return std::exchange (rest, rest.substr (size)).substr (0, size);
    }

    /** One byte of length, then that many bytes, the lowest first. A negative count has the length's top bit set. */
    std::optional<size_t> readCount()
    {
        const auto length = take (1);
        const auto bytes =
            length && (juce::uint8) length->front() <= 4 ? take ((size_t) length->front()) : std::nullopt;

        if (! bytes)
            return std::nullopt;

        size_t count = 0;

        for (auto byte = bytes->rbegin(); byte != bytes->rend(); ++byte)
            count = count << 8 | (juce::uint8) *byte;

        return count;
    }

    /** Nodes are counted as they come, properties and children as soon as their number is read. */
    bool countItems (size_t count)
    {
        numItems += std::min (count, maxTreeItems + 1);
        return numItems <= maxTreeItems;
    }

    template <typename SkipItem>
    bool skipList (size_t maxCount, SkipItem skipItem)
    {
        auto count = readCount();

        if (! count || *count > maxCount || ! countItems (*count))
            return false;

        while (count > 0u && skipItem())
            --*count;

        return count == 0u;
    }

    /** Nodes of one type name their properties alike, so a name that the last node had in the same place has been
        checked already.
    */
    bool skipPropertyName (size_t index)
    {
        const auto end = rest.find ('\0');

        if (end != rest.npos && index < namesInPlace.size() && rest.substr (0, end) == namesInPlace[index])
            return take (end + 1).has_value();

        namesInPlace.resize (std::max (namesInPlace.size(), index + 1));
        namesInPlace[index] = rest.substr (0, end);
        return skipName();
    }

    /** A name must also do for XML, or a preset saved from this state could not be read again. */
    bool skipName()
    {
        static constexpr auto isNameCharacter = []
        {
            std::array<bool, 256> table {};

            for (int c = 0; c < 256; ++c)
                table[(size_t) c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                                    || c == '_' || c == '-' || c == ':' || c == '.' || c >= 0x80;

            return table;
        }();

        const auto name = take (rest.find ('\0'));

        if (! name || name->empty())
            return false;

        bool isAscii = true;

        for (const auto c : *name)
        {
            if (! isNameCharacter[(juce::uint8) c])
                return false;

            isAscii = isAscii && (c & 0x80) == 0;
        }

        return (isAscii || isUtf8 (*name)) && names.add (*name) && take (1);
    }

    bool skipValue()
    {
        enum Marker
        {
            integer = 1,
            boolTrue,
            boolFalse,
            real,
            text,
            longInteger
        };

        const auto size = readCount();
        const auto value = size ? take (*size) : std::nullopt;

        if (! value || value->empty())
            return value.has_value();

        switch (const auto payload = value->substr (1); value->front())
        {
            case boolTrue:
            case boolFalse: return payload.empty();
            case integer: return payload.size() == 4;
            case real:
            case longInteger: return payload.size() == 8;

            case text:
                if (! isUtf8 (payload))
                    malformedTexts.push_back (payload);

                return true;

            default: return false; // Arrays and blocks: no state holds one.
        }
    }

    static bool isUtf8 (std::string_view text)
    {
        return juce::CharPointer_UTF8::isValidString (text.data(), (int) text.size());
    }

    std::string_view rest;
    DistinctNames names;
    std::vector<std::string_view> namesInPlace;
    size_t numItems = 0;
};

/** The length of the tag at the start of the text, or nothing when it has no end or holds another "<". */
std::optional<size_t> lengthOfTag (std::string_view text)
{
    char quote = 0;

    for (size_t i = 1; i < text.size() && text[i] != '<'; ++i)
    {
        if (quote != 0)
            quote = text[i] == quote ? '\0' : quote;
        else if (text[i] == '"' || text[i] == '\'')
            quote = text[i];
        else if (text[i] == '>')
            return i + 1;
    }

    return std::nullopt;
}

/** Adds the names of a start tag, given without its "<" and ">": the element's, and each before an "=" outside the
    quotes, as the framework's parser reads them. Gives the number of attributes, or nothing past either bound.
*/
std::optional<size_t> addNamesOfStartTag (std::string_view tag, DistinctNames& names)
{
    static constexpr std::string_view endsOfName = " \t\r\n=/\"'";
    std::string_view lastName;
    size_t numAttributes = 0;
    char quote = 0;

    for (size_t i = 0; i < tag.size(); ++i)
    {
        if (quote != 0)
            quote = tag[i] == quote ? '\0' : quote;
        else if (tag[i] == '"' || tag[i] == '\'')
            quote = tag[i];
        else if (tag[i] == '=')
        {
            if (++numAttributes > maxTreeProperties || ! names.add (lastName))
                return std::nullopt;
        }
        else if (endsOfName.find (tag[i]) == endsOfName.npos)
        {
            const auto isElementName = lastName.empty();
            lastName = tag.substr (i, tag.find_first_of (endsOfName, i) - i);
            i += lastName.size() - 1;

            if (isElementName && ! names.add (lastName))
                return std::nullopt;
        }
    }

    return numAttributes;
}

bool isShallowXml (std::string_view text, size_t maxItems)
{
    static constexpr std::pair<std::string_view, std::string_view> passedOver[] { { "<!--", "-->" },
                                                                                  { "<![CDATA[", "]]>" },
                                                                                  { "<?", "?>" } };
    DistinctNames names;
    int depth = 0;
    size_t numItems = 0;

    for (auto start = text.find ('<'); start != text.npos; start = text.find ('<'))
    {
        text.remove_prefix (start);
        const auto* section =
            std::ranges::find_if (passedOver, [&] (auto marks) { return text.starts_with (marks.first); });

        if (section != std::end (passedOver))
        {
            text.remove_prefix (std::min (text.find (section->second, section->first.size()), text.size()));
            continue;
        }

        const auto length = lengthOfTag (text);

        if (! length || text.starts_with ("<!"))
            return false;

        if (text.starts_with ("</"))
            depth = std::max (depth - 1, 0);
        else if (text[*length - 2] != '/' && ++depth > maxDepth)
            return false;
        else if (const auto numAttributes = addNamesOfStartTag (text.substr (1, *length - 2), names);
                 ! numAttributes || (numItems += 1 + *numAttributes) > maxItems)
            return false;

        text.remove_prefix (*length);
    }

    return true;
}

/** The first start tag of the text, after a declaration and comments, or nothing while it has not ended. */
std::optional<std::string_view> firstStartTag (std::string_view text)
{
    for (auto start = text.find ('<'); start != text.npos; start = text.find ('<', start))
    {
        const auto rest = text.substr (start);
        const auto end = rest.starts_with ("<?") ? rest.find ("?>") : rest.starts_with ("<!--") ? rest.find ("-->") : 0;

        if (end == rest.npos)
            return std::nullopt;

        if (end == 0)
        {
            const auto length = lengthOfTag (rest);
            return length && ! rest.starts_with ("<!") && ! rest.starts_with ("</")
                       ? std::optional (rest.substr (0, *length))
                       : std::nullopt;
        }

        start += end;
    }

    return std::nullopt;
}

} // namespace

juce::ValueTree readTreeSafely (const void* data, size_t size)
{
    const std::string_view given (static_cast<const char*> (data), size);
    TreeChecker checker (given);

    if (! checker.skipWholeTree())
        return {};

    // Half an emoji in a name is saved like any other text, and must not cost the user the whole patch.
    std::string bytes (given);

    for (const auto text : checker.malformedTexts)
        for (auto& byte : std::span (bytes.data() + (text.data() - given.data()), text.size()))
            byte = (byte & 0x80) != 0 ? '?' : byte;

    return juce::ValueTree::readFromData (bytes.data(), bytes.size());
}

std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::String& text, size_t maxItems)
{
    return isShallowXml (text.toRawUTF8(), maxItems) ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> parseXmlSafely (const juce::File& file, size_t maxItems)
{
    return parseXmlSafely (file.loadFileAsString(), maxItems);
}

std::unique_ptr<juce::XmlElement> readStartTagSafely (const juce::File& file)
{
    juce::FileInputStream in (file);
    std::string head;

    // Twice as much each time, so that a long tag costs what reading it once does.
    for (size_t wanted = 4096; in.openedOk() && ! in.isExhausted(); wanted *= 2)
    {
        const auto numHad = head.size();
        head.resize (wanted);
        head.resize (numHad + (size_t) std::max (0, in.read (head.data() + numHad, (int) (wanted - numHad))));

        if (const auto tag = firstStartTag (head))
        {
            const auto isClosed = tag->ends_with ("/>");
            const auto element = std::string (tag->substr (0, tag->size() - (isClosed ? 2 : 1))) + "/>";
            return parseXmlSafely (juce::String::fromUTF8 (element.data(), (int) element.size()));
        }
    }

    return nullptr;
}

size_t countXmlItems (const juce::XmlElement& xml)
{
    auto count = 1 + (size_t) xml.getNumAttributes();

    for (const auto* child : xml.getChildIterator())
        count += child->isTextElement() ? 0 : countXmlItems (*child);

    return count;
}

juce::ValueTree treeFromXmlSafely (const juce::XmlElement& xml)
{
    if (xml.isTextElement() || (size_t) xml.getNumAttributes() > maxTreeProperties)
        return {};

    juce::ValueTree tree (xml.getTagName());

    for (const auto& [name, value] : xml.getAttributeIterator())
        tree.setProperty (name, value, nullptr);

    for (const auto* child : xml.getChildIterator())
    {
        if (child->isTextElement())
            continue;

        const auto converted = treeFromXmlSafely (*child);

        if (! converted.isValid())
            return {};

        tree.appendChild (converted, nullptr);
    }

    return tree;
}
} // namespace Thudmesh
