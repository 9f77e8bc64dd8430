/*
 * Checks that the identifier is 16 hex digits, stays the same for the same machine id, changes
 * with a single digit of it and is no part of it. A missing file still gives a well-formed
 * identifier.
 */
#include "platform/MachineIdentity.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace carousel {
namespace {

TEST(MachineIdentityTest, FollowsTheMachineIdWithoutRevealingIt) {
    // The process id keeps test processes that run side by side out of each other's file.
    const std::string file = testing::TempDir() + "machine-id-" + std::to_string(getpid());
    const auto identify = [&](const std::string& machineId) {
        // The temporary stream closes at the end of this statement, so the id is on disk before it
        // is read back.
        std::ofstream(file) << machineId << '\n';
        return MachineIdentity(file).UniqueIdentifier();
    };
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    const std::string identifier = identify(machineId);
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_THAT(machineId, testing::Not(testing::HasSubstr(identifier)));
    EXPECT_EQ(identify(machineId), identifier);
    EXPECT_NE(identify("1123456789abcdef0123456789abcdef"), identifier);

    std::filesystem::remove(file);
    EXPECT_THAT(MachineIdentity(file).UniqueIdentifier(), testing::MatchesRegex("[0-9a-f]{16}"));
}

} // namespace
} // namespace carousel
