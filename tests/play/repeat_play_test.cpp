// A play repeats itself: from one seed, the same input moves every body alike, tick for tick, so that a play that
// fails once fails again the same way, and one that passes does not flake.
#include "play/play_test.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace bw::driver {
namespace {

constexpr int kDigestEvery = 30; // Ticks.

struct Play {
    const char* name;
    const char* commands;
};

void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

class RepeatPlayTest : public PlayTest, public testing::WithParamInterface<Play> {
protected:
    RepeatPlayTest() : PlayTest({.digestEvery = kDigestEvery}) {}

    /// Plays it in a data folder of its own, and answers the digests of the poses on the way.
    std::vector<std::uint64_t> PlayAfresh(int run) {
        const std::filesystem::path folder = std::filesystem::path(dataDir.path()) / std::to_string(run);
        std::filesystem::create_directories(folder);
        running.reset();
        running.emplace(Driver::Settings{.dataDir = folder.string(), .digestEvery = kDigestEvery});
        Do(GetParam().commands);
        return running->digests();
    }
};

TEST_P(RepeatPlayTest, TwoRunsInOneProcessMoveEveryBodyAlikeTickForTick) {
    const std::vector<std::uint64_t> first = PlayAfresh(1);
    // What the second run makes lands elsewhere in memory, and in another order among what the first left, so an
    // order that followed addresses would show here.
    std::vector<std::unique_ptr<char[]>> spread;
    for (std::size_t size = 8; spread.size() < 4000; size = size * 7 % 1021 + 8) spread.emplace_back(new char[size]);
    const std::vector<std::uint64_t> second = PlayAfresh(2);

    ASSERT_GT(first.size(), 100u) << "the play took some time";
    const auto [parted, _] = std::ranges::mismatch(first, second);
    EXPECT_TRUE(first == second) << "the runs parted by tick " << (parted - first.begin() + 1) * kDigestEvery << " of "
                                 << first.size() * kDigestEvery << " and " << second.size() * kDigestEvery;
}

const Play kPlays[] = {
    {"Dig", "company Diggers\nbegin Lot1 DigOnly\noperate"},
    // The hook, its rope and the walls stacked on one another, each hanging from and lying on the others.
    {"CabinWalls", "company Cranes\ngrant vehicle MobileCrane\ndrive MobileCrane\nbegin Lot1 TimberCabin\n"
                   "place 4470 2446 0\nskip\nskip\nskip\noperate 1500"},
};

INSTANTIATE_TEST_SUITE_P(Plays, RepeatPlayTest, testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw::driver
