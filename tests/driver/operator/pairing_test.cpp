// Which pallet goes to which slot: as many slots filled as there are pallets for them, with no carry longer than it
// must be, and within what the work still lacks of each product.

#include "driver/operator/pairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace bw::driver {
namespace {

constexpr std::optional<float> kNo = std::nullopt; ///< The slot does not take the piece.

struct Case {
    const char* name;
    Carries carries;
    std::vector<std::size_t> kindOf;
    std::vector<int> most;
    std::optional<std::size_t> first;
    std::vector<std::optional<std::size_t>> pairs;
};

class PairingTest : public testing::TestWithParam<Case> {};

TEST_P(PairingTest, EachSlotHasThePieceThatKeepsTheLongestCarryShortest) {
    const Case& test = GetParam();
    EXPECT_EQ(PairShortest(test.carries, test.kindOf, test.most, test.first), test.pairs);
}

INSTANTIATE_TEST_SUITE_P(
    Carries, PairingTest,
    testing::Values(
        // Pieces found in the other order than the slots that lie beside them.
        Case{"Crossed", {{9, 1}, {1, 9}}, {0, 0}, {2}, {}, {1, 0}},
        // Two middling carries rather than a short one and one out of reach, though those two together are shorter.
        Case{"NoneTooLong", {{1, 6}, {6, 10}}, {0, 0}, {2}, {}, {1, 0}},
        // Of the same longest carry, the shorter whole.
        Case{"ThenTheWhole", {{4, 2}, {8, 8}}, {0, 0}, {2}, {}, {1, 0}},
        // A slot takes only a piece of its own kind, however near another lies.
        Case{"OwnKind", {{1, 7}, {kNo, 2}}, {0, 1}, {1, 1}, {}, {0, 1}},
        // The work lacks only one of the kind: the nearer carry of the two.
        Case{"NoMoreThanLacking", {{5, kNo}, {2, kNo}}, {0, 1}, {1, 1}, {}, {std::nullopt, 0}},
        // More slots than pieces: each piece fills one, however far, and the last slot waits.
        Case{"FewerPieces", {{12}, {3}, {20}}, {0}, {3}, {}, {std::nullopt, 0, std::nullopt}},
        Case{"FillAllThatCan", {{3, kNo}, {2, 9}}, {0, 0}, {2}, {}, {0, 1}},
        // The piece on the hook goes to a slot, though another lies nearer.
        Case{"OnTheHook", {{8, 1}}, {0, 0}, {2}, 0, {0}},
        // One on the hook that no slot takes binds nothing.
        Case{"OnTheHookOfNoSlot", {{kNo, 1}}, {0, 1}, {1, 1}, 0, {1}},
        // No slot open.
        Case{"NoSlots", {}, {0}, {1}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairingTest, EightPalletsInACornerGoToTheWallsRoundABuilding) {
    // Pallets set down at one corner of a building eight metres by fourteen, its slots round its walls: of all the
    // pairings, none has a shorter longest carry than the one found.
    const std::vector<std::pair<float, float>> pallets{{-5.3f, 3.9f}, {-7.9f, 2.3f}, {-4.4f, 9},     {-4.3f, 7.8f},
                                                       {-4.4f, 6.6f}, {-10.8f, 8},   {-5.4f, 10.4f}, {-5.6f, 9.2f}};
    const std::vector<std::pair<float, float>> slots{{-1, 6.6f}, {3.6f, 6.1f},   {3.6f, 1.1f}, {3.6f, -4.1f},
                                                     {1, -6.6f}, {-3.6f, -6.1f}, {-3.6f, -1},  {-3.6f, 4.1f}};
    Carries carries;
    for (const auto& [sx, sz] : slots) {
        auto& row = carries.emplace_back();
        for (const auto& [px, pz] : pallets) row.emplace_back(std::hypot(sx - px, sz - pz));
    }
    const auto pairs = PairShortest(carries, std::vector<std::size_t>(pallets.size(), 0), {8});
    ASSERT_EQ(pairs.size(), slots.size());
    std::vector<bool> used(pallets.size(), false);
    float longest = 0;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        ASSERT_TRUE(pairs[slot]);
        EXPECT_FALSE(used[*pairs[slot]]) << "each pallet goes to one slot";
        used[*pairs[slot]] = true;
        longest = std::max(longest, *carries[slot][*pairs[slot]]);
    }
    // The best of all 40,320 pairings, counted out.
    std::vector<std::size_t> order(pallets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    float best = std::numeric_limits<float>::infinity();
    do {
        float most = 0;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) most = std::max(most, *carries[slot][order[slot]]);
        best = std::min(best, most);
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_FLOAT_EQ(longest, best);
}

} // namespace
} // namespace bw::driver
