#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
/** The framework's own switch keeps whatever a host sends, 0.72 say, and reports it back. This one holds 0 or 1. */
class SwitchParameter final : public juce::RangedAudioParameter
{
public:
    SwitchParameter (const juce::String& id, const juce::String& name, bool isOn)
        : RangedAudioParameter (id, name), value (isOn ? 1.0f : 0.0f), defaultValue (value)
    {}

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

private:
    float getValue() const override { return value; }
    void setValue (float newValue) override { value = newValue >= 0.5f ? 1.0f : 0.0f; }
    float getDefaultValue() const override { return defaultValue; }
    int getNumSteps() const override { return 2; }
    bool isDiscrete() const override { return true; }
    bool isBoolean() const override { return true; }
    juce::String getText (float v, int) const override { return v >= 0.5f ? TRANS ("On") : TRANS ("Off"); }

    float getValueForText (const juce::String& text) const override
    {
        const auto lower = text.trim().toLowerCase();

        for (const auto* on : { "on", "yes", "true" })
            if (lower == TRANS (on))
                return 1.0f;

        for (const auto* off : { "off", "no", "false" })
            if (lower == TRANS (off))
                return 0.0f;

        return text.getIntValue() != 0 ? 1.0f : 0.0f;
    }

    const juce::NormalisableRange<float> range { 0.0f, 1.0f, 1.0f };
    std::atomic<float> value;
    const float defaultValue;
};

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
        case ParamSpec::Type::toggle: return std::make_unique<SwitchParameter> (id, name, defaultValue > 0);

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

juce::AudioProcessorValueTreeState::ParameterLayout ThudmeshAudioProcessor::createParameterLayout (ValueCopies* copies)
{
    // Added one by one, the layout would move its whole list for each of them.
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    ItemLists itemLists;

    for (int index = 0; index < numParameters; ++index)
    {
        parameters.push_back (makeParameter (ParamRef::fromIndex (index), itemLists));

        if (copies != nullptr)
            copies->listenTo (*parameters.back());
    }

    return { parameters.begin(), parameters.end() };
}
} // namespace Thudmesh
