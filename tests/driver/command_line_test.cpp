/*
 * SplitWords cuts a line at its spaces, keeps empty quotes as a word, takes a backslashed quote
 * literally and throws CommandError on an unclosed one.
 */
#include "driver/command_line.h"

#include <gmock/gmock.h>

namespace bw::driver {
namespace {

TEST(CommandLineTest, QuotesKeepWordsTogether) {
    EXPECT_THAT(SplitWords(R"( begin "Lot 1"  "A \"B\"" "" )"), testing::ElementsAre("begin", "Lot 1", "A \"B\"", ""));
    EXPECT_THAT(SplitWords("wait 1"), testing::ElementsAre("wait", "1"));
    EXPECT_THROW(SplitWords("tap \"New company"), CommandError);
}

} // namespace
} // namespace bw::driver
