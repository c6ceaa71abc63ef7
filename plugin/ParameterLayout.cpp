#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
/** Parameters with the same items share their strings. */
using ItemLists = std::map<const char* const*, juce::StringArray>;

std::unique_ptr<juce::RangedAudioParameter> makeParameter (ParamRef ref, ItemLists& itemLists)
{
    const auto& spec = ref.spec();
    const auto& range = spec.range;
    const auto id = ref.id(), name = ref.displayName();
    const auto defaultValue = ref.defaultValue();

    switch (spec.type)
    {
        case ParamSpec::Type::toggle: return std::make_unique<juce::AudioParameterBool> (id, name, defaultValue > 0);

        case ParamSpec::Type::integer:
            return std::make_unique<juce::AudioParameterInt> (id, name, (int) range.start, (int) range.end,
                                                              (int) defaultValue);

        case ParamSpec::Type::choice:
        {
            const auto items = itemLists.try_emplace (spec.items.data(), spec.items.data(), (int) spec.items.size());
            return std::make_unique<juce::AudioParameterChoice> (id, name, items.first->second, (int) defaultValue);
        }

        case ParamSpec::Type::number: break;
    }

    return std::make_unique<juce::AudioParameterFloat> (
        id, name, juce::NormalisableRange<float> (range.start, range.end, range.step, range.skew), defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout ThudmeshAudioProcessor::createParameterLayout()
{
    // Added one by one, the layout would move its whole list for each of them.
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    ItemLists itemLists;

    for (int index = 0; index < numParameters; ++index)
        parameters.push_back (makeParameter (ParamRef::fromIndex (index), itemLists));

    return { parameters.begin(), parameters.end() };
}
} // namespace Thudmesh
