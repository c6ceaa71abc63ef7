#include "tests/support/Audio.h"
#include "tests/support/StateTrees.h"
#include "tools/host/BundleInstance.h"

#include <gmock/gmock.h>

#include <thread>

namespace Thudmesh::Host
{
namespace
{
using testing::IsEmpty;

Steinberg::Vst::ParamID hostIdOf (ParamRef ref)
{
    return (Steinberg::Vst::ParamID) ref.id().hashCode() & 0x7fffffff;
}

std::vector<std::pair<Steinberg::Vst::ParamID, double>> reported (BundleInstance& instance)
{
    std::vector<float> left (64), right (64);
    float* const channels[] { left.data(), right.data() };
    ParameterChangeList fromPlugin;
    instance.process (channels, 64, nullptr, &fromPlugin);

    std::vector<std::pair<Steinberg::Vst::ParamID, double>> changes;

    for (const auto& change : fromPlugin.changes())
        changes.emplace_back (change.id, change.value);

    return changes;
}

// What the plug-in changes away from its message thread reaches the host in the next block's list: each parameter
// that changed, once, lowest first, with its new value, and none that kept its own.
TEST (ParameterReport, AHostHearsOfEachParameterChangedAwayFromTheMessageThreadOnceInOrderAndOfNoOther)
{
    BundleInstance instance (true);
    instance.prepare (testRate, 512);
    reported (instance);

    // The plug-in moves no parameter there by itself, and the framework keeps quiet about a state that the component
    // loads while it knows its controller. Told to forget the controller, which still listens, it lets a state's
    // changes through as changes made off the message thread.
    Steinberg::Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;
    instance.component()->queryInterface (Steinberg::Vst::IConnectionPoint::iid, (void**) &componentPoint);
    instance.controller()->queryInterface (Steinberg::Vst::IConnectionPoint::iid, (void**) &controllerPoint);
    componentPoint->disconnect (controllerPoint);
    componentPoint->release();
    controllerPoint->release();

    // Far apart in the list: in the first flag, in a word of their own, and near the end.
    const std::tuple<ParamRef, float, double> changed[] {
        { { 0, Param::wet }, 25.0f, 0.25 },
        { { 20, Param::bypass }, 1.0f, 1.0 },
        { { 40, Param::kind }, (float) ModuleKind::dynamics, 0.6 },
        { { 63, Param::wet }, 75.0f, 0.75 },
    };

    auto& processor = freshProcessor();
    std::vector<std::pair<Steinberg::Vst::ParamID, double>> expected;

    for (const auto& [ref, value, normalised] : changed)
    {
        processor.params.set (ref, value);
        expected.emplace_back (hostIdOf (ref), normalised);
    }

    const auto state = savedState (processor);
    std::thread ([&] { instance.setState (state); }).join();
    const auto first = reported (instance);

    ASSERT_EQ (first.size(), expected.size());

    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (first[i].first, expected[i].first) << i;
        EXPECT_NEAR (first[i].second, expected[i].second, 1.0e-6) << i;
    }

    EXPECT_THAT (reported (instance), IsEmpty());
}
} // namespace
} // namespace Thudmesh::Host
