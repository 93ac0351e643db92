// Which pallet goes to which slot: as many slots filled as there are pallets for them, with no carry longer than it
// must be, and within what the work still lacks of each product.

#include "driver/operator/pairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <tuple>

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
        // The piece on the hook is paired though its kind then leaves another slot without one.
        Case{"OnTheHookBeforeMorePairs", {{kNo, 1, kNo}, {2, kNo, 1}}, {0, 0, 1}, {1, 1}, 0, {std::nullopt, 0}},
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

/// What a pairing achieves, the most wanted first: the piece on the hook paired, as many pairs as can be, the shortest
/// longest carry and the shortest whole, the last two negated so that more is better throughout.
using Score = std::tuple<bool, int, float, float>;

Score ScoreOf(const Carries& carries, const std::vector<std::optional<std::size_t>>& pairs,
              std::optional<std::size_t> first) {
    Score score{false, 0, 0.0f, 0.0f};
    auto& [hooked, count, longest, whole] = score;
    for (std::size_t slot = 0; slot < pairs.size(); ++slot)
        if (pairs[slot]) {
            const float carry = *carries[slot][*pairs[slot]];
            hooked = hooked || pairs[slot] == first;
            ++count;
            longest = std::min(longest, -carry);
            whole -= carry;
        }
    return score;
}

/// The best score of every pairing, counted out slot by slot.
void BestOfAll(const Carries& carries, const std::vector<std::size_t>& kindOf, std::vector<int>& most,
               std::optional<std::size_t> first, std::vector<std::optional<std::size_t>>& now, std::vector<bool>& taken,
               std::size_t slot, Score& best) {
    if (slot == carries.size()) {
        best = std::max(best, ScoreOf(carries, now, first));
        return;
    }
    BestOfAll(carries, kindOf, most, first, now, taken, slot + 1, best);
    for (std::size_t piece = 0; piece < kindOf.size(); ++piece)
        if (carries[slot][piece] && !taken[piece] && most[kindOf[piece]] > 0) {
            taken[piece] = true;
            --most[kindOf[piece]];
            now[slot] = piece;
            BestOfAll(carries, kindOf, most, first, now, taken, slot + 1, best);
            now[slot].reset();
            ++most[kindOf[piece]];
            taken[piece] = false;
        }
}

TEST(PairingTest, ScoresAsWellAsTheBestOfAllPairingsOfManyMixedSites) {
    // Small sites of two kinds, each slot taking some of the pieces and the work lacking fewer than lie there, some
    // with a piece on the hook: no pairing counted out scores better than the one found, nor it worse.
    std::mt19937 random(7);
    const auto below = [&](unsigned n) { return std::size_t(random() % n); };
    for (int site = 0; site < 300; ++site) {
        const std::size_t slots = 1 + below(5), pieces = 1 + below(6);
        std::vector<std::size_t> kindOf(pieces);
        for (std::size_t& kind : kindOf) kind = below(2);
        std::vector<int> most{int(below(4)), int(below(4))};
        Carries carries(slots);
        for (auto& row : carries)
            for (std::size_t piece = 0; piece < pieces; ++piece)
                row.push_back(below(4) == 0 ? kNo : std::optional(float(1 + below(20))));
        const std::optional<std::size_t> first = below(3) == 0 ? std::optional(below(pieces)) : std::nullopt;

        const auto pairs = PairShortest(carries, kindOf, most, first);
        ASSERT_EQ(pairs.size(), slots);
        std::vector<bool> used(pieces, false);
        std::vector<int> left = most;
        for (std::size_t slot = 0; slot < slots; ++slot)
            if (pairs[slot]) {
                ASSERT_TRUE(carries[slot][*pairs[slot]]) << "site " << site << ": a slot takes its own kind";
                ASSERT_FALSE(used[*pairs[slot]]) << "site " << site << ": each piece goes to one slot";
                used[*pairs[slot]] = true;
                ASSERT_GE(--left[kindOf[*pairs[slot]]], 0) << "site " << site << ": no more than the work lacks";
            }
        Score best{false, 0, -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
        std::vector<std::optional<std::size_t>> now(slots);
        std::vector<bool> taken(pieces, false);
        BestOfAll(carries, kindOf, most, first, now, taken, 0, best);
        EXPECT_EQ(ScoreOf(carries, pairs, first), best) << "site " << site;
    }
}

} // namespace
} // namespace bw::driver
