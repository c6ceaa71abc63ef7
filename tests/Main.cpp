/*
 * Runs all tests, giving each one a temporary user of its own that is made before the test starts
 * and dropped when it ends.
 */
#include "tests/support/TemporaryUser.h"
#include "tools/host/WindowSystem.h"

#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

namespace
{
struct EmptyUserFolderForEachTest final : testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { user.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { user.reset(); }

    std::optional<Thudmesh::TemporaryUser> user;
};
} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    // The listener list takes ownership and deletes this object itself.
    testing::UnitTest::GetInstance()->listeners().Append (new EmptyUserFolderForEachTest);

    const Thudmesh::TemporaryUser outsideTests;
    Thudmesh::Host::prepareDesktop();
    const juce::ScopedJuceInitialiser_GUI framework;
    return RUN_ALL_TESTS();
}
