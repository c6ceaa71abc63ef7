#include "tests/support/Audio.h"
#include "tests/support/Fixtures.h"
#include "tools/host/BundleInstance.h"

#include <gtest/gtest.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

// What a host reads of the controller's parameters, compared with a file written from the code before the controller
// served them itself. THUDMESH_WRITE_FIXTURES=1 writes it from the code as it stands.

namespace Thudmesh::Host
{
namespace
{
namespace Vst = Steinberg::Vst;

juce::File fixture (const char* name)
{
    return juce::File (THUDMESH_HOST_FIXTURE_DIR).getChildFile (name);
}

juce::String text (const Vst::TChar* chars)
{
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (chars)));
}

juce::String number (double value)
{
    return juce::String (value, 9);
}

/** One line for each parameter the controller lists: its info, its value and its texts at a few values, each read
    back as a value.
*/
juce::String listingOf (Vst::IEditController& controller)
{
    juce::MemoryOutputStream listing;
    const auto count = controller.getParameterCount();
    listing << count << " parameters\n";

    for (Steinberg::int32 index = 0; index <= count; ++index)
    {
        Vst::ParameterInfo info {};

        if (controller.getParameterInfo (index, info) != Steinberg::kResultTrue)
        {
            listing << index << " none\n";
            continue;
        }

        listing << index << " " << (juce::int64) info.id << " | " << text (info.title) << " | "
                << text (info.shortTitle) << " | " << text (info.units) << " | " << info.stepCount << " "
                << number (info.defaultNormalizedValue) << " " << info.unitId << " " << info.flags << " value "
                << number (controller.getParamNormalized (info.id)) << " plain "
                << number (controller.normalizedParamToPlain (info.id, 0.37)) << " "
                << number (controller.plainParamToNormalized (info.id, 0.37));

        for (const auto value : { 0.0, 0.37, 1.0 })
        {
            Vst::String128 shown {};
            Vst::ParamValue readBack = -1;
            const auto shownResult = controller.getParamStringByValue (info.id, value, shown);
            const auto readResult = controller.getParamValueByString (info.id, shown, readBack);
            listing << " | " << shownResult << " " << text (shown) << " " << readResult << " " << number (readBack);
        }

        listing << "\n";
    }

    return listing.toString();
}
Vst::ParamID bypassOf (Vst::IEditController& controller)
{
    for (Steinberg::int32 index = 0; index < controller.getParameterCount(); ++index)
        if (Vst::ParameterInfo info {}; controller.getParameterInfo (index, info) == Steinberg::kResultTrue
                                        && (info.flags & Vst::ParameterInfo::kIsBypass) != 0)
            return info.id;

    ADD_FAILURE() << "no bypass";
    return Vst::kNoParamId;
}
} // namespace

// A host's value reaches the processor at once while the host stands still. While it plays, its automation reaches
// the processor through the audio thread, so the controller only keeps the value.
TEST (Controller, PassesAHostsValueToTheProcessorOnlyWhileTheHostIsNotPlaying)
{
    for (const bool playing : { false, true })
    {
        BundleInstance instance (true);
        instance.prepare (testRate, 512);
        auto& controller = *instance.controller();
        const auto bypass = bypassOf (controller);

        Vst::ProcessContext context {};
        context.sampleRate = testRate;
        context.state = playing ? Vst::ProcessContext::kPlaying : 0;
        auto left = noise (0.5f, 512), right = noise (0.5f, 512, 2);
        const auto input = left;
        float* const channels[] { left.data(), right.data() };
        instance.process (channels, 512, nullptr, nullptr, &context);

        EXPECT_EQ (controller.setParamNormalized (bypass, 1.5), Steinberg::kResultTrue);
        EXPECT_EQ (controller.getParamNormalized (bypass), 1.0) << "held within the range";

        left = input;
        instance.process (channels, 512, nullptr, nullptr, &context);
        EXPECT_EQ (left == input, ! playing) << (playing ? "playing" : "standing still");
    }

    BundleInstance instance (true);
    EXPECT_EQ (instance.controller()->setParamNormalized (Vst::kNoParamId, 0.5), Steinberg::kResultFalse);
    EXPECT_EQ (instance.controller()->getParamNormalized (Vst::kNoParamId), 0.0);
}

TEST (Controller, ListsEveryParameterToAHostAsBefore)
{
    BundleInstance instance (true);
    // Every parameter at a value of its own, as a project's state gives them.
    instance.setState (unpacked (juce::File (THUDMESH_FIXTURE_DIR).getChildFile ("full-patch-state.zlib")));
    const auto listing = listingOf (*instance.controller());
    compareLinesWithFixture (fixture ("controller-listing.zlib"), listing);
}
} // namespace Thudmesh::Host
