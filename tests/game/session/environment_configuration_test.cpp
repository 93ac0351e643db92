/*
 * Checks that CheckEnvironment creates the folders it needs, keeps existing files when it runs
 * again, and throws a FileError when no folder is set.
 */
#include "game/session/environment_configuration.h"

#include "engine/platform/files.h"
#include "support/engine_test.h"

#include <filesystem>

namespace bw {
namespace {

class EnvironmentConfigurationTest : public EngineTest {};

TEST_F(EnvironmentConfigurationTest, CheckingMakesTheFoldersOnceAndRefusesNoFolder) {
    // The path is nested, so the parent folders have to come into being as well.
    const std::string root = dataDir.path() + "/new/data";
    Files::SetFolder(root);
    EnvironmentConfiguration::CheckEnvironment();
    EXPECT_TRUE(std::filesystem::is_directory(EnvironmentConfiguration::GetProfilesDirectory()));
    EXPECT_EQ(EnvironmentConfiguration::GetProfilesDirectory(), root + "/profiles/");
    Files::Write("profiles/kept", Bytes{1}, Files::Durability::Cached);
    EnvironmentConfiguration::CheckEnvironment();
    EXPECT_TRUE(Files::Exists("profiles/kept"));

    Files::SetFolder("");
    EXPECT_THAT([] { EnvironmentConfiguration::CheckEnvironment(); },
                testing::ThrowsMessage<FileError>(testing::StrEq("Documents directory not forund")));
    // A usable folder is set again so that the tear-down does not run with an empty one.
    Files::SetFolder(dataDir.path());
}

} // namespace
} // namespace bw
