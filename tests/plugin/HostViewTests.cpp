#include "tests/support/Fixtures.h"
#include "tests/support/StateTrees.h"

#include <gtest/gtest.h>

#include <map>

// What a host sees of the parameters and what it stores, compared with files written from the code before its
// parameters were made lighter. THUDMESH_WRITE_FIXTURES=1 writes them from the code as it stands.

namespace Thudmesh
{
namespace
{
juce::File fixture (const char* name)
{
    return juce::File (THUDMESH_FIXTURE_DIR).getChildFile (name);
}

/** Each parameter's group, as a path of group IDs from the root. */
void collectGroups (const juce::AudioProcessorParameterGroup& group, const juce::String& path,
                    std::map<const juce::AudioProcessorParameter*, juce::String>& groups)
{
    for (const auto* node : group)
    {
        if (const auto* parameter = node->getParameter())
            groups[parameter] = path;
        else
            collectGroups (*node->getGroup(), path + "/" + node->getGroup()->getID(), groups);
    }
}

juce::String number (double value)
{
    return juce::String (value, 9);
}

/** One line for each parameter: all that the framework's wrapper asks of it, and its text at a few values. */
juce::String listingOf (juce::AudioProcessor& processor)
{
    std::map<const juce::AudioProcessorParameter*, juce::String> groups;
    collectGroups (processor.getParameterTree(), {}, groups);

    juce::MemoryOutputStream listing;

    for (auto* parameter : processor.getParameters())
    {
        const auto& ranged = dynamic_cast<const juce::RangedAudioParameter&> (*parameter);
        const auto& range = ranged.getNormalisableRange();

        listing << parameter->getParameterIndex() << " " << ranged.getParameterID() << " | " << parameter->getName (128)
                << " | " << parameter->getName (8) << " | " << parameter->getLabel() << " | " << groups[parameter]
                << " | " << (int) parameter->getCategory() << " " << parameter->getVersionHint() << " "
                << (int) parameter->isAutomatable() << (int) parameter->isMetaParameter()
                << (int) parameter->isOrientationInverted() << (int) parameter->isDiscrete()
                << (int) parameter->isBoolean() << " steps " << parameter->getNumSteps() << " default "
                << number (parameter->getDefaultValue()) << " range " << number (range.start) << " "
                << number (range.end) << " " << number (range.interval) << " " << number (range.skew) << " "
                << (int) range.symmetricSkew << " value " << number (parameter->getValue());

        for (const auto normalised : { 0.0f, 0.1f, 0.25f, 0.5f, 0.73f, 0.999f, 1.0f })
        {
            const auto text = parameter->getText (normalised, 1024);
            listing << " | " << number (ranged.convertFrom0to1 (normalised)) << " " << text << " "
                    << parameter->getText (normalised, 3) << " " << number (parameter->getValueForText (text)) << " "
                    << number (ranged.convertTo0to1 (ranged.convertFrom0to1 (normalised)));
        }

        listing << "\n";
    }

    return listing.toString();
}

/** Every parameter at a value of its own, a few of them moved by the host, and a cable and a name. */
juce::MemoryBlock stateOfAFullPatch (ThudmeshAudioProcessor& processor)
{
    juce::ValueTree parameters (StateIds::parameters);

    for (int index = 0; index < numParameters; ++index)
    {
        const auto& parameter = processor.params.object (ParamRef::fromIndex (index));
        const auto plain = parameter.convertFrom0to1 ((float) ((index * 7919) % 1000) / 999.0f);
        parameters.appendChild (
            { StateIds::param, { { StateIds::id, ParamRef::fromIndex (index).id() }, { StateIds::value, plain } } },
            nullptr);
    }

    EXPECT_TRUE (processor.loadStateTree ({ StateIds::root, {}, { parameters } }, true, false));
    processor.addCable (0, 2, 0.5f, 0);
    processor.setModuleName (1, "Snare");

    // As a host's automation arrives: between the steps of a parameter, and recorded as it came.
    for (int index = 3; index < numParameters; index += 97)
        processor.getParameters()[index]->setValueNotifyingHost ((float) (index % 89) / 88.3f);

    return savedState (processor);
}

void compareWithFixture (const char* name, const juce::MemoryBlock& data)
{
    const auto file = fixture (name);

    if (writesFixtures())
        return writeFixture (file, data);

    ASSERT_TRUE (file.existsAsFile()) << file.getFullPathName();
    const auto expected = unpacked (file);

    if (expected != data)
    {
        std::size_t first = 0;

        while (first < std::min (expected.getSize(), data.getSize()) && expected[first] == data[first])
            ++first;

        ADD_FAILURE() << name << " differs from byte " << first << " of " << expected.getSize() << " (now "
                      << data.getSize() << ")";
    }
}
} // namespace

TEST (HostView, EveryParameterShowsTheHostWhatItDidBefore)
{
    const auto listing = listingOf (freshProcessor());
    compareLinesWithFixture (fixture ("host-listing.zlib"), listing);
}

TEST (HostView, AFullPatchIsSavedByteForByteAsBefore)
{
    auto& processor = freshProcessor();
    const auto state = stateOfAFullPatch (processor);
    compareWithFixture ("full-patch-state.zlib", state);

    // And loads back to the same bytes.
    loadState (freshProcessor(), state);
    EXPECT_EQ (savedState (processor), state);
}
} // namespace Thudmesh
