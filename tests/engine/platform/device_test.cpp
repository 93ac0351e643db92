/*
 * Checks which links the device agrees to open and how local dates are written and read back.
 */
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class DeviceTest : public EngineTest {};

TEST_F(DeviceTest, OnlyWebAndMailLinksAreHandedOn) {
    Device::Simulate(4096, "German");
    // The simulated device logs a link in place of opening it, so the log shows what was let
    // through. The prefix is 11 characters long, and the rest of the line is the link.
    std::vector<std::string> opened;
    Log::Tap([&opened](Log::Level /*level*/, std::string_view line) {
        if (line.starts_with("Would open ")) opened.emplace_back(line.substr(11));
    });
    for (const char* url :
         {"https://example.org/page?a=1", "mailto:help@example.org", "http://example.org", "", "file:///etc/passwd",
          "--help", "https://a.org/x y", "https://a.org/\n--x", "https://", "javascript:alert(1)"})
        Device::OpenUrl(url);
    EXPECT_THAT(opened,
                testing::ElementsAre("https://example.org/page?a=1", "mailto:help@example.org", "http://example.org"));
    EXPECT_EQ(Device::SystemLanguage(), "German");
    EXPECT_EQ(Device::SystemMemoryMb(), 4096);
}

// 2028 is a leap year and 2027 is not, so the same day is accepted in one and refused in the
// other. The single-digit fields show the padding with zeros, which the parser also insists on.
TEST(DateTextTest, LocalDatesReadBackAndImpossibleOnesDoNot) {
    const DateTime moment = DateTime::From({2028, 2, 29, 7, 5, 9});
    EXPECT_EQ(LocalDateText(moment), "2028-02-29 07:05:09");
    EXPECT_EQ(ShortDateText(moment) + " " + ShortTimeText(moment), "2028-02-29 07:05");
    EXPECT_EQ(ParseLocalDateText(LocalDateText(moment)), moment);
    for (const char* text : {"2027-02-29 07:05:09", "2028-02-29T07:05:09", "2028-02-29", "2028-02-29 7:05:09"})
        EXPECT_FALSE(ParseLocalDateText(text)) << text;
}

} // namespace
} // namespace bw
