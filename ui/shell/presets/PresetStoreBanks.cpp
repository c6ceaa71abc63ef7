#include "model/StateIds.h"
#include "platform/SafeReaders.h"
#include "platform/SafeWriters.h"
#include "platform/UserFolders.h"
#include "ui/shell/presets/PresetStore.h"

#include <unordered_set>

/*  <THUDMESH_BANK name="Drums">
      <PRESET name="Sub/Deep"> <THUDMESH_STATE .../> </PRESET>
      <SAMPLES> <SAMPLE name="kick_1a2b3c4d.wav" data="(MemoryBlock::toBase64Encoding)"/> </SAMPLES>
    </THUDMESH_BANK>
*/
namespace Thudmesh
{

namespace
{
constexpr auto bankTag = "THUDMESH_BANK";
constexpr auto presetTag = "PRESET";
constexpr auto samplesTag = "SAMPLES";
constexpr auto sampleTag = "SAMPLE";
constexpr auto nameAttribute = "name";
constexpr auto dataAttribute = "data";

void collectSamplePaths (const juce::XmlElement& preset, juce::StringArray& paths)
{
    if (const auto* layout = preset.getChildByName (StateIds::layout))
        for (const auto& attribute : layout->getAttributeIterator())
            if (attribute.name.toString().startsWith ("samplePath"))
                paths.addIfNotAlreadyThere (attribute.value);
}

void addPreset (juce::XmlElement& bank, const juce::String& name, std::unique_ptr<juce::XmlElement> preset)
{
    auto* entry = bank.createNewChildElement (presetTag);
    entry->setAttribute (nameAttribute, name);

    // An import would pass over the oldest presets, which are a bare parameter tree.
    auto* parent = preset->hasTagName (StateIds::root) ? entry : entry->createNewChildElement (StateIds::root);
    parent->addChildElement (preset.release());
}

void addSamples (juce::XmlElement& bank, const juce::StringArray& paths)
{
    auto samples = std::make_unique<juce::XmlElement> (samplesTag);

    for (const auto& path : paths)
    {
        // Neither an absolute path nor one with "../", which could put any file of the user's into the bank.
        const auto file = fileInside (getSamplesFolder(), path.replaceCharacter (juce::File::getSeparatorChar(), '/'));

        if (juce::MemoryBlock bytes; file.loadFileAsData (bytes) && ! bytes.isEmpty())
        {
            auto* sample = samples->createNewChildElement (sampleTag);
            sample->setAttribute (nameAttribute, path);
            sample->setAttribute (dataAttribute, bytes.toBase64Encoding());
        }
    }

    if (samples->getFirstChildElement() != nullptr)
        bank.addChildElement (samples.release());
}

/** The text is a byte count, a point and six bits a character. The decoder allocates whatever the count says. */
juce::MemoryBlock decodeSample (const juce::String& text)
{
    const auto point = text.indexOfChar ('.');
    const auto numBytes = static_cast<juce::int64> (text.length() - point - 1) * 6 / 8;
    juce::MemoryBlock bytes;

    if (point > 0 && text.substring (0, point) == juce::String (numBytes))
        bytes.fromBase64Encoding (text);

    return bytes;
}

/** The names that makeUniqueName() would give as presets are written into a folder, from one listing of it.
    Asking the disk about every earlier " (n)" for each new preset would take time that grows with the square of
    their number.
*/
class FreeNames
{
public:
    using FileOf = std::function<juce::File (const juce::String& name)>;

    FreeNames (const juce::File& folder, FileOf fileOfName) : root (folder), fileOf (std::move (fileOfName))
    {
        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*",
                                                       juce::File::FollowSymlinks::noCycles))
            taken.insert (keyOf (file));
    }

    juce::String firstFree (const juce::String& wanted)
    {
        // What was taken stays taken, so the search for a name goes on from where the last one for it ended.
        auto& number = lastNumbers.try_emplace (wanted, 1).first->second;

        while (taken.contains (keyOf (fileOf (numberedName (wanted, number)))))
            ++number;

        return numberedName (wanted, number);
    }

    /** Takes the file and the folders made for it, as far as they are there. */
    void noteWritten (const juce::File& file)
    {
        for (auto entry = file; entry.isAChildOf (root) && entry.exists(); entry = entry.getParentDirectory())
            taken.insert (keyOf (entry));
    }

private:
    /** A file's path as the file system tells paths apart, so that each look costs the same however many are taken. */
    static juce::String keyOf (const juce::File& file)
    {
        return juce::File::areFileNamesCaseSensitive() ? file.getFullPathName() : file.getFullPathName().toLowerCase();
    }

    juce::File root;
    FileOf fileOf;
    std::unordered_set<juce::String> taken;
    std::map<juce::String, int> lastNumbers;
};

void importSamples (const juce::XmlElement& samples)
{
    for (const auto* sample : samples.getChildWithTagNameIterator (sampleTag))
    {
        const auto name = sample->getStringAttribute (nameAttribute).trim();
        const auto file = fileInside (getSamplesFolder(), name);

        if (name != juce::File::createLegalFileName (name) || isDeviceName (name) || file == juce::File()
            || file.exists())
            continue;

        // A sample that cannot be written shows as missing on its card.
        if (const auto bytes = decodeSample (sample->getStringAttribute (dataAttribute)); ! bytes.isEmpty())
            std::ignore = writeFileSafely (file, bytes.getData(), bytes.getSize());
    }
}
} // namespace

BankOutcome PresetStore::exportBank (const juce::String& bank, const juce::File& destination) const
{
    juce::XmlElement root (bankTag);
    root.setAttribute (nameAttribute, bank.isEmpty() ? Banks::user : presetLeafName (bank));
    juce::StringArray samplePaths;

    for (const auto& name : getPresetNames (bank))
    {
        if (auto preset = PresetXml::read (presetAt (name)))
        {
            collectSamplePaths (*preset, samplePaths);
            addPreset (root, presetNameInBank (bank, name), std::move (preset));
        }
    }

    if (root.getFirstChildElement() == nullptr)
        return BankOutcome::noPresets;

    addSamples (root, samplePaths);
    return writeXmlSafely (destination, root) ? BankOutcome::done : BankOutcome::writeFailed;
}

BankImport PresetStore::importBank (const juce::File& source)
{
    // Each of its presets is bounded as it is imported: a bank may hold many.
    const auto root = parseXmlSafely (source, std::numeric_limits<size_t>::max());

    if (root == nullptr || ! root->hasTagName (bankTag))
        return { BankOutcome::notABank };

    const auto bankName =
        resolvePresetPath (root->getStringAttribute (nameAttribute, source.getFileNameWithoutExtension()));

    // Its presets need a part of their own below it.
    if (bankName.retainCharacters ("/").length() + 1 >= maxPresetPathDepth)
        return { BankOutcome::nameTooDeep };

    const auto wanted = bankName.isEmpty() ? juce::String ("Imported") : bankName;

    // A bank whose presets were all deleted leaves its folder behind, and is the one to fill again.
    const auto reusesFolder =
        isFolderBank (wanted) && folderAt (wanted).isDirectory() && listPresetFiles (wanted).isEmpty();
    const auto folder = reusesFolder ? wanted : makeUniqueFolder (wanted);
    FreeNames freeNames (folderAt (folder), [this] (const auto& name) { return presetAt (name); });
    int numUsable = 0, numWritten = 0;

    for (auto* entry : root->getChildWithTagNameIterator (presetTag))
    {
        const auto name = resolvePresetPath (entry->getStringAttribute (nameAttribute));
        auto* preset = entry->getChildByName (StateIds::root);

        if (name.isEmpty() || preset == nullptr || countXmlItems (*preset) > maxTreeItems)
            continue;

        preset->removeAttribute (PresetXml::legacyBankAttribute);
        ++numUsable;
        const auto file = presetAt (freeNames.firstFree (joinPresetPath (folder, name)));
        numWritten += writeXmlSafely (file, *preset) ? 1 : 0;
        freeNames.noteWritten (file);
    }

    if (numWritten == 0)
    {
        if (! reusesFolder)
            folderAt (folder).deleteRecursively();

        return { numUsable == 0 ? BankOutcome::noPresets : BankOutcome::writeFailed };
    }

    if (const auto* samples = root->getChildByName (samplesTag))
        importSamples (*samples);

    forgetInfo();
    return { BankOutcome::done, folder };
}

} // namespace Thudmesh
