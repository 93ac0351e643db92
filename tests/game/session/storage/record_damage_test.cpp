// Damaged record files fail to read with a `RecordError`, and never make the reader take more than the file holds.
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"
#include "save_fixture.h"

namespace bw {
namespace {

using RecordDamageTest = SaveTest;

// Reads a file as the company's own reader does, by its place among the six.
void ReadFileOfKind(ProfileFiles::Index kind, const Bytes& file) {
    ProfileFiles::Decode([&](ProfileFiles::Index asked) -> std::optional<Bytes> {
        if (asked == kind) return file;
        return std::nullopt;
    });
}

ProfileFiles::Contents SampleFiles() {
    auto company = SampleCompany();
    company->profileID = "SAMPLE";
    return ProfileFiles::Encode(*company);
}

TEST_F(RecordDamageTest, EveryCutShortFileFails) {
    const auto files = SampleFiles();
    for (int kind = 0; kind < ProfileFiles::kCount; ++kind) {
        const Bytes& whole = files[std::size_t(kind)];
        for (std::size_t length = 0; length < whole.size(); ++length) {
            const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            if (length == 0) continue; // An empty file holds no entry at all, which the registry tells apart.
            EXPECT_THROW(ReadFileOfKind(ProfileFiles::Index(kind), cut), RecordError)
                << ProfileFiles::kNames[std::size_t(kind)] << " cut to " << length;
        }
    }
}

TEST_F(RecordDamageTest, FlippedBitsEitherReadOrFailCleanly) {
    const auto files = SampleFiles();
    for (int kind = 0; kind < ProfileFiles::kCount; ++kind) {
        Bytes file = files[std::size_t(kind)];
        for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
            file[bit / 8] ^= std::uint8_t(1u << (bit % 8));
            try {
                ReadFileOfKind(ProfileFiles::Index(kind), file);
            } catch (const RecordError&) {
            }
            file[bit / 8] ^= std::uint8_t(1u << (bit % 8));
        }
    }
}

TEST_F(RecordDamageTest, CountsAndLengthsBeyondTheEntryFail) {
    const std::string_view cases[] = {
        // A list of 2^31 - 1 vehicles in an entry of a few bytes.
        "7E 00 0C000000 53 FF 65E7F1D2 00 FFFFFF7F 7B",
        // A negative count.
        "7E 00 0C000000 53 FF 65E7F1D2 00 FFFFFFFF 7B",
        // A tool whose variables claim 2^31 - 1 pairs, in one entry written over two lines.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
        "7E 00 2E000000 53 FF 0C045DFD 00 01000000 00000000 00000000 00000000"
        "00000000 00000000 00000000 0000803F 0000 FFFFFF7F 7B",
        // A header whose id claims 4 GiB, in a length that never ends.
        "7E 00 0F000000 FF 5B9AD0F2 FFFFFFFF0F 00000000 7B",
        "7E 00 0F000000 FF 5B9AD0F2 FFFFFFFFFF 00000000 7B",
        // An entry longer than the file.
        "7E 00 FFFFFF7F FF 5B9AD0F2 7B",
        // A tag that runs past the end.
        "7E 7F 00",
    };
    for (std::string_view bytes : cases) {
        const Bytes file = Hex(bytes);
        EXPECT_THROW(ReadList<VehicleData>(file), RecordError) << bytes;
        EXPECT_THROW(ReadList<PlacedObjectData>(file), RecordError) << bytes;
        EXPECT_THROW(ReadRecord<Profile>(file), RecordError) << bytes;
    }
}

TEST_F(RecordDamageTest, FramingMustMatchTheRecordAsked) {
    const Bytes header = Hex("7E 00 13000000 FF 5B9AD0F2 01 41 00000000 00 00 00 00000000 7B");
    ASSERT_EQ(ReadRecord<Profile>(header).profileID, "A");

    const struct {
        const char* what;
        std::size_t at;
        std::uint8_t value;
    } cases[] = {
        {"the tag key", 0, 0x7D},
        {"the type marker", 6, 0xFE},
        {"the type code", 7, 0x5C},
        {"the terminator", 24, 0x7C},
    };
    for (const auto& each : cases) {
        Bytes damaged = header;
        damaged[each.at] = each.value;
        EXPECT_THROW(ReadRecord<Profile>(damaged), RecordError) << each.what;
    }
    EXPECT_THROW(ReadRecord<ProfileData>(header), RecordError) << "another type";
    EXPECT_THROW(ReadList<Profile>(header), RecordError) << "a single record read as a list";
    EXPECT_THROW(ReadRecord<Profile>(header, "profile"), RecordError) << "another tag";

    Bytes longer = header;
    longer[2] = 0x14;
    longer.insert(longer.end() - 1, 0x00);
    EXPECT_THROW(ReadRecord<Profile>(longer), RecordError) << "a byte too many";
}

TEST_F(RecordDamageTest, AnIdThatCouldNameAnotherFileIsUnreadable) {
    const struct {
        std::string id;
        bool readable;
    } cases[] = {
        {"Q1W2E3R4T5Y6U7I8O9P0", true},
        {"abc", true},
        {"", false},
        {"../x", false},
        {"A B", false},
        {"A/B", false},
        {"\xC3\x84", false},
        {std::string(65, 'A'), false},
    };
    for (const auto& each : cases) {
        Profile header;
        header.profileID = each.id;
        const Bytes file = EncodeRecord(header);
        if (each.readable) {
            EXPECT_EQ(ReadRecord<Profile>(file).profileID, each.id);
        } else {
            EXPECT_THROW(ReadRecord<Profile>(file), RecordError) << each.id;
        }
    }
}

TEST_F(RecordDamageTest, DamageInTheLaterTotalsIsSwallowedWithinTheEntry) {
    // The tutorials' map claims more pairs than the entry holds; a second entry follows that must not be read into.
    const Bytes file = Hex("7E 00 2E000000 FF DF538443"
                           "07000000 00 00000000 00000000 00000000 00000000 00000000 00000000 00 00000000"
                           "0000 05000000 7B"
                           "7E 04 6E657874 06000000 FF 00000000 7B");
    const auto data = ReadRecord<ProfileData>(file);
    EXPECT_EQ(data.coins, 7);
    EXPECT_TRUE(data.shownTutorials.empty());
}

} // namespace
} // namespace bw
