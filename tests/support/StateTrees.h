#pragma once

#include "model/StateIds.h"
#include "tests/support/TestProcessor.h"

namespace Thudmesh
{
/** A tree from XML text. */
inline juce::ValueTree treeOf (const juce::String& xml)
{
    return juce::ValueTree::fromXml (xml);
}

/** A state whose only children are the given XML elements. */
inline juce::ValueTree stateWith (const juce::String& children)
{
    return treeOf ("<THUDMESH_STATE>" + children + "</THUDMESH_STATE>");
}

/** A PARAMETERS element that names only the given parameters. */
inline juce::String parametersXml (std::initializer_list<std::pair<const char*, const char*>> values)
{
    juce::String xml;

    for (const auto& [id, value] : values)
        xml << "<PARAM id='" << id << "' value='" << value << "'/>";

    return "<PARAMETERS>" + xml + "</PARAMETERS>";
}

inline juce::MemoryBlock savedState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

inline void loadState (juce::AudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

inline float storedValue (const juce::ValueTree& state, ParamRef ref)
{
    return state.getChildWithName (StateIds::parameters).getChildWithProperty (StateIds::id, ref.id())[StateIds::value];
}
} // namespace Thudmesh
