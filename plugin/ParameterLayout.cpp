#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
/** What the parameters of one row share, in every slot and every instance: the range and the items. */
struct RowShapes
{
    RowShapes()
    {
        for (int index = 0; index < numSlotParams + numGlobalParams; ++index)
        {
            const auto& spec = index < numSlotParams ? specOf (Param (index)) : specOf (Global (index - numSlotParams));
            ranges.push_back (rangeOf (spec));
            items.emplace_back (spec.items.data(), (int) spec.items.size());
        }
    }

    static const RowShapes& get()
    {
        static const RowShapes shapes;
        return shapes;
    }

    static int rowOf (ParamRef ref) noexcept
    {
        return ref.isGlobal() ? numSlotParams + (int) ref.global() : (int) ref.param();
    }

    /** The framework's own ranges for each kind of parameter, whose roundings a host may already have stored. */
    static juce::NormalisableRange<float> rangeOf (const ParamSpec& spec)
    {
        const auto& [start, end, step, skew] = spec.range;

        if (spec.type == ParamSpec::Type::number || spec.type == ParamSpec::Type::toggle)
            return { start, end, step, skew };

        // As the framework's whole numbers and choices: clamped, and rounded half to even.
        const auto snap = [] (float low, float high, float v)
        { return (float) juce::roundToInt (juce::jlimit (low, high, v)); };

        juce::NormalisableRange<float> whole =
            spec.type == ParamSpec::Type::integer
                ? juce::NormalisableRange<float> { (float) (int) start, (float) (int) end,
                                                   [] (float low, float high, float v)
                                                   { return juce::jlimit (low, high, v * (high - low) + low); },
                                                   [] (float low, float high, float v)
                                                   { return juce::jlimit (0.0f, 1.0f, (v - low) / (high - low)); },
                                                   snap }
                : juce::NormalisableRange<float> {
                      // whose range the framework maps without its start
                      0.0f, (float) spec.items.size() - 1.0f,
                      [] (float, float high, float v) { return juce::jlimit (0.0f, high, v * high); },
                      [] (float, float high, float v) { return juce::jlimit (0.0f, 1.0f, v / high); }, snap
                  };

        whole.interval = 1.0f;
        return whole;
    }

    std::vector<juce::NormalisableRange<float>> ranges;
    std::vector<juce::StringArray> items;
};

/** One parameter of the table. It holds its value and reads the rest from its row, so that 64 slots of about 400
    parameters do not each copy a name, a range and a list of items. It answers a host as the framework's number,
    whole number, choice and switch did, text for text; but a switch holds 0 or 1, where the framework's keeps
    whatever a host sends, 0.72 say, and reports it back.
*/
class TableParameter final : public juce::RangedAudioParameter
{
public:
    explicit TableParameter (ParamRef parameterRef)
        : RangedAudioParameter (parameterRef.id(), {}), ref (parameterRef),
          range (RowShapes::get().ranges[(size_t) RowShapes::rowOf (ref)]), defaultValue (startingValue (ref)),
          value (defaultValue)
    {}

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return range; }

private:
    using Type = ParamSpec::Type;

    static float startingValue (ParamRef ref)
    {
        const auto plain = ref.defaultValue();
        const auto type = ref.spec().type;
        return type == Type::toggle ? (plain > 0 ? 1.0f : 0.0f) : type == Type::number ? plain : (float) (int) plain;
    }

    Type type() const noexcept { return ref.spec().type; }
    const juce::StringArray& items() const { return RowShapes::get().items[(size_t) RowShapes::rowOf (ref)]; }

    juce::String getName (int maximumLength) const override { return ref.displayName().substring (0, maximumLength); }

    float getValue() const override { return convertTo0to1 (value); }
    float getDefaultValue() const override { return convertTo0to1 (defaultValue); }

    void setValue (float newValue) override
    {
        value = type() == Type::toggle ? (newValue >= 0.5f ? 1.0f : 0.0f) : convertFrom0to1 (newValue);
    }

    int getNumSteps() const override
    {
        switch (type())
        {
            case Type::toggle: return 2;
            case Type::choice: return items().size();
            case Type::integer: return (int) range.getRange().getLength() + 1;
            case Type::number: break;
        }

        return AudioProcessorParameter::getNumSteps();
    }

    bool isDiscrete() const override { return type() == Type::toggle || type() == Type::choice; }
    bool isBoolean() const override { return type() == Type::toggle; }

    juce::String getText (float normalised, int maximumLength) const override
    {
        switch (type())
        {
            case Type::toggle: return normalised >= 0.5f ? TRANS ("On") : TRANS ("Off");
            case Type::choice: return items()[(int) convertFrom0to1 (normalised)];
            case Type::integer: return juce::String ((int) convertFrom0to1 (normalised));
            case Type::number: break;
        }

        const juce::String text (convertFrom0to1 (normalised), decimalPlaces());
        return maximumLength > 0 ? text.substring (0, maximumLength) : text;
    }

    /** As many as the step needs, at most 7. */
    int decimalPlaces() const
    {
        int places = 7;

        if (juce::approximatelyEqual (range.interval, 0.0f))
            return places;

        if (juce::approximatelyEqual (std::abs (range.interval - std::floor (range.interval)), 0.0f))
            return 0;

        for (auto v = std::abs (juce::roundToInt (range.interval * std::pow (10, places))); v % 10 == 0 && places > 0;
             v /= 10)
            --places;

        return places;
    }

    float getValueForText (const juce::String& text) const override
    {
        switch (type())
        {
            case Type::toggle: return switchValueFor (text);
            case Type::choice: return convertTo0to1 ((float) items().indexOf (text));
            case Type::integer: return convertTo0to1 ((float) text.getIntValue());
            case Type::number: break;
        }

        return convertTo0to1 (text.getFloatValue());
    }

    static float switchValueFor (const juce::String& text)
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

    const ParamRef ref;
    const juce::NormalisableRange<float>& range;
    const float defaultValue;
    std::atomic<float> value;
};
} // namespace

std::vector<std::unique_ptr<juce::RangedAudioParameter>> ThudmeshAudioProcessor::makeParameters()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    parameters.reserve ((size_t) numParameters);

    for (int index = 0; index < numParameters; ++index)
        parameters.push_back (std::make_unique<TableParameter> (ParamRef::fromIndex (index)));

    return parameters;
}
} // namespace Thudmesh
