/*
 * Round-trips raw packs through QLFile and splits tagged names into file and tag, checking that a
 * ?tag= suffix plays no part in whether a file exists.
 */
#include "game/session/storage/ql_file.h"

#include "support/engine_test.h"

namespace bw {
namespace {

class QLFileTest : public EngineTest {};

TEST_F(QLFileTest, RawDataIsTheCompanysCloudPackByteForByte) {
    // A text-mode or zero-terminated path would change or cut the 0x00 and 0x0A bytes.
    const Bytes pack{0x7E, 0x00, 0xFF, 0x0A, 0x7B};
    QLFile::SaveRawData(pack, "Ab12cloud.ql");
    EXPECT_EQ(QLFile::LoadRawData("Ab12"), pack);
    EXPECT_THROW(QLFile::LoadRawData("Other"), FileError);
}

TEST_F(QLFileTest, ATaggedNameIsFoundByItsFile) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Ab12vehicles.ql", "Ab12vehicles.ql", ""},
        {"Ab12cloud.ql?tag=plots", "Ab12cloud.ql", "plots"},
        {"Ab12cloud.ql?tag=", "Ab12cloud.ql", ""},
    };
    for (const auto& [name, file, tag] : cases) {
        EXPECT_EQ(QLFile::FileOf(name), file) << name;
        EXPECT_EQ(QLFile::TagOf(name), tag) << name;
    }
    // This one byte forms no plots entry, so the lookup below succeeds on the file part alone.
    Files::Write("Ab12cloud.ql", Bytes{1}, Files::Durability::Cached);
    EXPECT_TRUE(QLFile::FileExists("Ab12cloud.ql?tag=plots"));
    EXPECT_FALSE(QLFile::FileExists("Ab12plots.ql?tag=plots"));
}

} // namespace
} // namespace bw
