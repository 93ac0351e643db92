/*
 * Exercises the file layer inside the test's data folder: replacing, listing, renaming, deleting
 * and the refusal of names that lead outside. Failures are staged through the change observer,
 * which can throw in place of a full disk. The last test stands apart, since it looks for the
 * default folder and alters the environment of the process to do so.
 */
#include "engine/platform/files.h"
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class FilesTest : public EngineTest {};

TEST_F(FilesTest, ReplaceLeavesTheOldFileWholeWhereverTheWriteFails) {
    // The temporary's write and the rename are the two changes a replacement makes.
    for (const char* failingName : {"saves/1.ql.tmp", "saves/1.ql"}) {
        Files::Replace("saves/1.ql", BytesOf("old record"));
        // The observer hears of a change before it is made, so throwing here stops just that one.
        // When the rename is stopped, the temporary has already been written and must be cleared
        // away.
        Files::ObserveChanges([failingName](std::string_view name) {
            if (name == failingName) throw FileError("the disk is full");
        });
        EXPECT_THROW(Files::Replace("saves/1.ql", BytesOf("new, longer record")), FileError) << failingName;
        // Must come off before the next round, whose first Replace has to succeed.
        Files::ObserveChanges(nullptr);
        EXPECT_EQ(Files::Read("saves/1.ql"), BytesOf("old record")) << failingName;
        EXPECT_THAT(Files::List("saves"), ElementsAre("1.ql")) << "no temporary is left behind";
    }
}

TEST_F(FilesTest, ListsPlainFilesInOrderAndAMissingFolderAsEmpty) {
    // Written out of order to show the sorting. The last name also creates the folder c, which
    // neither List nor Exists counts as a file.
    for (const char* name : {"b", "a", "c/d"}) Files::Write(name, BytesOf(name), Files::Durability::Cached);
    EXPECT_THAT(Files::List(""), ElementsAre("a", "b"));
    EXPECT_TRUE(Files::List("nowhere").empty());
    EXPECT_TRUE(Files::Exists("c/d"));
    EXPECT_FALSE(Files::Exists("c"));
}

TEST_F(FilesTest, RenameReplacesDeleteForgivesAndReadNamesTheMissingFile) {
    Files::Write("from", BytesOf("moved"), Files::Durability::Cached);
    Files::Write("to", BytesOf("replaced"), Files::Durability::Cached);
    Files::Rename("from", "to");
    EXPECT_EQ(Files::Read("to"), BytesOf("moved"));
    // The rename has already taken this file away, so this deletes a missing one and must not
    // throw.
    Files::Delete("from");
    EXPECT_FALSE(Files::Exists("from"));
    EXPECT_THAT([] { Files::Read("from"); },
                testing::ThrowsMessage<FileError>(HasSubstr(dataDir.path() + "/from: cannot be read")));
}

TEST_F(FilesTest, NoNameReachesOutsideTheDataFolder) {
    // A step up, an absolute path, a climb out through a subfolder, and no name at all. Reading is
    // refused just as writing is.
    for (const char* name : {"../outside", "/etc/passwd", "saves/../../outside", ""}) {
        EXPECT_THROW(Files::Write(name, BytesOf("x"), Files::Durability::Cached), FileError) << name;
        EXPECT_THROW(Files::Read(name), FileError) << name;
    }
}

// A relative XDG_DATA_HOME is ignored as if it were unset, and the folder under HOME is used.
TEST(FilesDefaultFolderTest, FollowsTheUsersDataHomeWhenItIsAbsolute) {
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::pair<const char*, std::string> cases[] = {
        {"/data/home", "/data/home/brackwold"},
        {"relative/home", home + "/.local/share/brackwold"},
        {nullptr, home + "/.local/share/brackwold"},
    };
    const char* original = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer that getenv returned. The checks in the
    // loop do not end the test when they fail, so the variable is still put back for later tests.
    const std::string saved = original ? original : "";
    for (const auto& [dataHome, expected] : cases) {
        if (dataHome) setenv("XDG_DATA_HOME", dataHome, 1);
        else unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Files::DefaultFolder(), expected) << (dataHome ? dataHome : "unset");
    }
    if (original) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace bw
