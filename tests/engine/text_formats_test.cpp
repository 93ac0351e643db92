/*
 * Pins down the text helpers, dates and data tables by exact results on awkward input. Broken
 * bytes are replaced, while malformed numbers and dates come back empty and faulty tables throw an
 * error that says where the fault is.
 */
#include "engine/core/clock.h"
#include "engine/core/data_table.h"
#include "engine/core/text.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

TEST(TextTest, CasingKnowsGermanAndDecodingSurvivesBadBytes) {
    // The sign ÷ lies among the lower-case Latin-1 letters, where a plain shift of 32 would turn
    // it into ×. ß grows to two letters.
    EXPECT_EQ(ToUpper("Größe übt ÷ €"), "GRÖSSE ÜBT ÷ €");
    EXPECT_EQ(ToLower("ÄRGER"), "ärger");
    // A lead byte without its continuation does not swallow the z. The four bytes after it, an
    // overlong pair and a cut-off sequence, give two replacement characters, not four.
    EXPECT_EQ(DecodeUtf8("a\xC3z\xC0\x80\xE2\x82"), U"a\uFFFDz\uFFFD\uFFFD");
}

TEST(TextTest, NumbersReadBackExactlyOrNotAtAll) {
    for (const float value : {0.1f, -4346.1235f, 1e-20f, 3.4e38f}) EXPECT_EQ(ParseFloat(FloatToText(value)), value);
    for (const char* text : {"", "1,5", "12a", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(TextTest, PatternsPadAndLeaveUnknownPlaces) {
    // A positive width pads on the left, a negative one on the right. The inserted text "{0}" is
    // not expanded again.
    EXPECT_EQ(Fill("{1} {0,0}|{0,4}|{0,-4}|{2} {", 12, "{0}"), "{0} 12|  12|12  |{2} {");
}

TEST(DateTimeTest, CountsFromTheYearOneAndRefusesImpossibleDates) {
    // 719,162 days of 86,400 seconds, in ticks of 100 nanoseconds.
    EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::ParseIso("2028-02-28T23:59:59")->PlusSeconds(1).ToIso(), "2028-02-29T00:00:00");
    for (const char* text : {"2026-02-29T00:00:00", "2026-07-01T25:00:00", "2026-07-01", "2026-07-01T12:00:00Z"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DataTableTest, KeepsTheOrderOfTheFile) {
    EXPECT_THAT(DataTable::Parse("z = 1\na = 2\n[m]\n", "f").Keys(), testing::ElementsAre("z", "a", "m"));
}

TEST(DataTableTest, AFaultNamesTheFileTheLineAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"[[wheel]]\nradius = 1\n[[wheel]]\nradius = 'big'", "truck.toml:4: radius: expected a number"},
        {"[[wheel]]\nradius = 1\nradios = 2", "truck.toml:3: radios: unknown key"},
        {"\n[[wheel]]\n", "truck.toml:2: wheel: the key radius is missing"},
        {"[[wheel]]\nradius = = 1", "truck.toml:2: "},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] {
            const DataTable table = DataTable::Parse(text, "truck.toml");
            for (const DataTable& wheel : table.Tables("wheel")) wheel.Get<float>("radius");
            // Takes no list of keys: a key counts as known once it has been asked for, so the
            // reads above must come first. In the second case "radios" was never read and is
            // reported.
            table.RejectUnknownKeys();
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace bw
