/*
 * Checks the readers that turn binary data and XML into trees. Valid input must come through
 * intact, while truncated data, impossible counts, deep nesting, recursive entities and too many
 * distinct names must be refused as a whole. A malformed string or an oversized binary attribute
 * costs just itself. Limits are tested on both sides, so that a stricter reader fails as well as a
 * laxer one.
 */
#include "platform/SafeReaders.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
using namespace std::string_literals;

TEST (SafeReaders, BinaryTreeIsReadWholeOrNotAtAll)
{
    // The properties cover several stored types; 1 << 40 needs the 64-bit one, and the empty var
    // must survive too.
    const juce::ValueTree tree {
        "A",
        { { "i", -3 }, { "d", 0.5 }, { "b", true }, { "t", juce::int64 (1) << 40 }, { "v", juce::var() } },
        { { "B", { { "s", juce::String::fromUTF8 ("caf\xc3\xa9") } } } }
    };
    juce::MemoryOutputStream data;
    tree.writeToStream (data);

    EXPECT_TRUE (readTreeSafely (data.getData(), data.getDataSize()).isEquivalentTo (tree));

    // The longest prefix lacks just B's child count, a single zero byte. A stream that has run out
    // also reads as zero, so the reader has to notice the end itself.
    for (size_t size = 0; size < data.getDataSize(); ++size)
        EXPECT_FALSE (readTreeSafely (data.getData(), size).isValid()) << size;
}

TEST (SafeReaders, AMalformedTextDoesNotCostTheTree)
{
    // 0xd83e is half of a surrogate pair. It is written as three bytes that are not valid UTF-8,
    // and each of them reads back as one question mark; the accent is valid and stays.
    const auto halfAnEmoji = juce::String::charToString (0xd83e), accent = juce::String::charToString (0xe9);
    juce::MemoryOutputStream data;
    juce::ValueTree ("A", { { "broken", "Kick" + halfAnEmoji }, { "sound", accent } }).writeToStream (data);

    const auto tree = readTreeSafely (data.getData(), data.getDataSize());
    EXPECT_EQ (tree["broken"].toString(), "Kick???");
    EXPECT_EQ (tree["sound"].toString(), accent);
}

TEST (SafeReaders, BinaryTreeWithHostileCountsOrNestingIsRefused)
{
    // The s suffix keeps the zero bytes, at which a plain literal would end. A count is a length
    // byte and then that many bytes, lowest first: 4 ff ff ff 7f is 2147483647. The top bit of the
    // length marks a negative, so 81 1 is -1.
    const std::string cases[] {
        "A\0\0\4\xff\xff\xff\x7f"s,              // two billion children
        "A\0\1\1p\0\4\xff\xff\xff\x7f\x08"s,     // a block of two gigabytes
        "A\0\1\1p\0\1\6\7\4\xff\xff\xff\x7f\0"s, // an array of two billion items
        "A\0\x81\1\0"s,                          // a negative count
        "A\0\1\1a b\0\0\0"s,                     // a name that XML cannot hold
        []
        {
            // Each round adds a node with no properties and one child, and the last node has none.
            // The data is well formed, so its depth of 100000 is the sole reason to refuse it.
            std::string deep;
            for (int i = 0; i < 100000; ++i)
                deep += "A\0\0\1\1"s;
            return deep + "A\0\0\0"s;
        }(),
    };

    for (const auto& data : cases)
        EXPECT_FALSE (readTreeSafely (data.data(), data.size()).isValid()) << &data - cases;
}

TEST (SafeReaders, XmlThatCouldExhaustTheStackOrTheMemoryIsRefused)
{
    const auto many = [] (const char* text) { return juce::String::repeatedString (text, 100000); };

    // A "/>" inside quotes or a "</a>" inside a comment closes nothing, so the second and third
    // rows nest as deeply as the first. In the last row, e expands to two more of itself without
    // end.
    EXPECT_EQ (parseXmlSafely (many ("<a>") + many ("</a>")), nullptr);
    EXPECT_EQ (parseXmlSafely (many ("<a x='/>'>")), nullptr);
    EXPECT_EQ (parseXmlSafely (many ("<a><!-- </a> -->")), nullptr);
    EXPECT_EQ (parseXmlSafely ("<r><a '" + many ("<b>") + "'/></r>"), nullptr);
    EXPECT_EQ (parseXmlSafely (juce::String ("<!DOCTYPE a [<!ENTITY e '&e;&e;'>]><a>&e;</a>")), nullptr);

    // The same constructs in harmless form must pass: a tag in a comment, a ">" in a value, and
    // text beside an element.
    const auto xml = parseXmlSafely (
        juce::String ("<?xml version='1.0'?><!-- <b> --><a x='1 > 0' base64:y='2000000000.'>text<b/></a>"));
    ASSERT_NE (xml, nullptr);

    const auto tree = treeFromXmlSafely (*xml);
    EXPECT_EQ (tree["x"].toString(), "1 > 0");
    // The text before the dot claims two billion bytes. The property is dropped and the rest of
    // the tree is kept.
    EXPECT_FALSE (tree.hasProperty ("y"));
    EXPECT_EQ (tree.getNumChildren(), 1);
}

TEST (SafeReaders, NamesAreCountedWhereTheFrameworkWouldPoolThem)
{
    const auto numbered = [] (const char* pattern, size_t count)
    {
        juce::String text;

        for (size_t i = 0; i < count; ++i)
            text << juce::String (pattern).replace ("#", juce::String (i));

        return text;
    };

    // Beside the root's, maxTreeNames names of their own: one too many, wherever they stand.
    const auto tooMany = [&] (const char* pattern) { return numbered (pattern, maxTreeNames); };

    // Distinct names count, not uses: many <e x='1'/> hold just r, e and x. Names inside comments,
    // CDATA, processing instructions, quoted values and plain text are not counted. One element
    // may carry exactly maxTreeProperties attributes.
    const std::pair<juce::String, bool> cases[] {
        { "<r>" + tooMany ("<e#/>") + "</r>", false },
        { "<r>" + tooMany ("<e x# = '1'/>") + "</r>", false },
        { "<r " + numbered ("x#='1' ", maxTreeProperties + 1) + "/>", false },
        { "<r " + numbered ("x#='1' ", maxTreeProperties) + "/>", true },
        { "<r>" + tooMany ("<e x='1'/>") + "</r>", true },
        { "<r><e x='1'/><!-- " + tooMany ("<e#/>") + " --></r>", true },
        { "<r><![CDATA[" + tooMany ("<e#/>") + "]]></r>", true },
        { "<r><?pi " + tooMany ("<e#/>") + " ?></r>", true },
        { "<r v=\"" + tooMany ("x#='1' ") + "\"/>", true },
        { "<r>" + tooMany (" x#=1 ") + "</r>", true },
    };

    for (size_t row = 0; row < std::size (cases); ++row)
        EXPECT_EQ (parseXmlSafely (cases[row].first) != nullptr, cases[row].second) << row;

    // The binary form's node types are pooled like its property names.
    for (const auto numChildren : { maxTreeNames - 1, maxTreeNames })
    {
        juce::ValueTree tree ("r");

        for (size_t i = 0; i < numChildren; ++i)
            tree.appendChild (juce::ValueTree ("e" + juce::String (i)), nullptr);

        juce::MemoryOutputStream data;
        tree.writeToStream (data);
        // The root's own type counts too, so maxTreeNames - 1 children reach the limit exactly and
        // one more passes it.
        EXPECT_EQ (readTreeSafely (data.getData(), data.getDataSize()).isValid(), numChildren < maxTreeNames)
            << numChildren;
    }
}
} // namespace Thudmesh
