#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace Thudmesh
{
/** The plug-in's parameters as the framework's VST3 controller shows them to a host, in the host's order: for each its
    value, ID, unit, flags and the framework's parameter. Names, units, steps and default are read from the framework's
    parameter when a host asks. With one of the SDK's parameter objects for each, every one holding three strings of
    128 characters, tens of thousands of parameters were most of a controller's memory.

    The framework's VST3 wrapper includes this after its own headers, and answers a host's parameter calls from it.
*/
class ControllerParameters
{
public:
    using ParamID = Steinberg::Vst::ParamID;
    using ParamValue = Steinberg::Vst::ParamValue;

    struct Parameter
    {
        juce::AudioProcessorParameter* processor;
        ParamValue value;
        ParamID id;
        Steinberg::Vst::UnitID unit;
        Steinberg::int32 flags;
        std::uint32_t infoHash; // tells whether the names, units, steps or default changed
    };

    /** Call `index()` once the last is added. */
    void add (juce::AudioProcessorParameter& processor, ParamID id, Steinberg::Vst::UnitID unit, bool isBypass)
    {
        using Info = Steinberg::Vst::ParameterInfo;
        const auto isMeter = (((unsigned int) processor.getCategory() & 0xffff0000) >> 16) == 2;
        auto flags = isMeter ? Info::kIsReadOnly : processor.isAutomatable() ? Info::kCanAutomate : 0;

        if (isBypass)
            flags |= Info::kIsBypass;

        parameters.push_back (
            { &processor, (ParamValue) processor.getDefaultValue(), id, unit, flags, hashOf (processor) });
    }

    void index()
    {
        byId.clear();
        byId.reserve (parameters.size());

        for (std::size_t at = 0; at < parameters.size(); ++at)
            byId.emplace_back (parameters[at].id, (Steinberg::int32) at);

        std::sort (byId.begin(), byId.end());
        parameters.shrink_to_fit();
    }

    Steinberg::int32 size() const noexcept { return (Steinberg::int32) parameters.size(); }

    Parameter* at (Steinberg::int32 at) noexcept
    {
        return at >= 0 && at < size() ? &parameters[(std::size_t) at] : nullptr;
    }

    Parameter* find (ParamID id) noexcept
    {
        const auto found = std::lower_bound (byId.begin(), byId.end(), std::pair { id, Steinberg::int32 {} });
        return found != byId.end() && found->first == id ? &parameters[(std::size_t) found->second] : nullptr;
    }

    static Steinberg::Vst::ParameterInfo infoOf (const Parameter& parameter)
    {
        const auto& processor = *parameter.processor;
        Steinberg::Vst::ParameterInfo info {};
        info.id = parameter.id;
        info.unitId = parameter.unit;
        info.flags = parameter.flags;
        juce::toString128 (info.title, processor.getName (128));
        juce::toString128 (info.shortTitle, processor.getName (8));
        juce::toString128 (info.units, processor.getLabel());
        info.defaultNormalizedValue = (double) processor.getDefaultValue();
        info.stepCount = stepCountOf (processor);
        return info;
    }

    /** Reads every parameter's info again, and tells whether any of it changed. */
    bool refreshInfo()
    {
        bool anyChanged = false;

        for (auto& parameter : parameters)
            anyChanged |= std::exchange (parameter.infoHash, hashOf (*parameter.processor)) != parameter.infoHash;

        return anyChanged;
    }

    /** Tells whether the value changed. */
    static bool setNormalized (Parameter& parameter, ParamValue value)
    {
        value = juce::jlimit (0.0, 1.0, value);

        if (juce::approximatelyEqual (value, parameter.value))
            return false;

        parameter.value = value;
        return true;
    }

    static void toString (const Parameter& parameter, ParamValue value, Steinberg::Vst::String128 result)
    {
        auto& processor = *parameter.processor;

        // The framework's older parameters show only their current value.
        if (juce::LegacyAudioParameter::isLegacy (&processor))
            juce::toString128 (result, processor.getCurrentValueAsText());
        else
            juce::toString128 (result, processor.getText ((float) value, 128));
    }

    static bool fromString (const Parameter& parameter, const Steinberg::Vst::TChar* text, ParamValue& value)
    {
        if (juce::LegacyAudioParameter::isLegacy (parameter.processor))
            return false;

        using Char = juce::CharPointer_UTF16::CharType;
        value = parameter.processor->getValueForText (juce::CharPointer_UTF16 (reinterpret_cast<const Char*> (text)));
        return true;
    }

private:
    static Steinberg::int32 stepCountOf (const juce::AudioProcessorParameter& processor)
    {
#if ! JUCE_FORCE_LEGACY_PARAMETER_AUTOMATION_TYPE
        if (! processor.isDiscrete())
            return 0;
#endif

        const auto steps = processor.getNumSteps();
        return 0 < steps && steps < 0x7fffffff ? steps - 1 : 0;
    }

    /** Of all that `infoOf` reads from the plug-in's parameter. */
    static std::uint32_t hashOf (const juce::AudioProcessorParameter& processor)
    {
        const std::uint64_t parts[] { (std::uint64_t) processor.getName (8).hashCode64(),
                                      (std::uint64_t) processor.getLabel().hashCode64(),
                                      (std::uint64_t) stepCountOf (processor),
                                      std::bit_cast<std::uint32_t> (processor.getDefaultValue()) };
        auto hash = (std::uint64_t) processor.getName (128).hashCode64();

        for (const auto part : parts)
            hash = hash * 1099511628211ull ^ part;

        return (std::uint32_t) (hash ^ (hash >> 32));
    }

    std::vector<Parameter> parameters;
    std::vector<std::pair<ParamID, Steinberg::int32>> byId;
};
} // namespace Thudmesh
