/*
 * Checks how pieces are fitted onto a bed's floor and how saved flags are read. A packer node
 * starts as the whole floor, and each placement uses up part of it, so the order of the pieces
 * decides the result. The flag tests cover writing, reading back and text that is no flag.
 */
#include "game/machines/cargo/cargo_packer.h"
#include "game/machines/cargo/true_false.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

// The centre is measured from the floor's corner. A piece of 2 by 1 on a floor of 1 by 3 has to
// turn, covers 1 by 2, and so has its centre at 0.5, 1.
struct Placed {
    Vec2 center;
    bool turned;
};

TEST(CargoPackerTest, EachPieceTakesTheFirstFreeRectangleThatHoldsIt) {
    struct Case {
        const char* name;
        Vec2 floor;
        std::vector<Vec2> footprints;
        std::vector<std::optional<Placed>> expected; ///< Empty for a piece that finds no room.
    };
    const std::vector<Case> cases{
        {"two halves of a square, one ahead of the other",
         {2, 2},
         {{2, 1}, {2, 1}},
         {Placed{{1, 0.5f}, false}, Placed{{1, 1.5f}, false}}},
        {"turned when only the turned footprint fits", {1, 3}, {{2, 1}}, {Placed{{0.5f, 1}, true}}},
        {"a third piece that fits nowhere",
         {2, 2},
         {{2, 1}, {2, 1}, {1, 1}},
         {Placed{{1, 0.5f}, false}, Placed{{1, 1.5f}, false}, std::nullopt}},
        {"beside the first when nothing is left ahead of it",
         {3, 2},
         {{2, 2}, {1, 2}},
         {Placed{{1, 1}, false}, Placed{{2.5f, 1}, false}}},
        {"ahead of the first before beside it",
         {3, 3},
         {{2, 2}, {2, 1}, {1, 3}},
         {Placed{{1, 1}, false}, Placed{{1, 2.5f}, false}, Placed{{2.5f, 1.5f}, false}}},
        {"a piece exactly the size of the floor", {2.4f, 1.2f}, {{2.4f, 1.2f}}, {Placed{{1.2f, 0.6f}, false}}},
        {"too large either way round", {2, 2}, {{3, 1}}, {std::nullopt}},
    };
    for (const Case& c : cases) {
        // One root serves the whole case, because each piece must find the floor as the earlier
        // ones left it. Two pieces of 2 by 1 fill a floor of 2 by 2, so a third of 1 by 1 gets no
        // place.
        CargoPackerNode root(c.floor);
        for (std::size_t i = 0; i < c.footprints.size(); ++i) {
            const auto place = root.Place(c.footprints[i]);
            // Stops the test on a mismatch, so that below this line both sides hold a placement or
            // neither does, and reading the expected one is valid.
            ASSERT_EQ(place.has_value(), c.expected[i].has_value()) << c.name << ", piece " << i;
            if (!place) continue;
            EXPECT_FLOAT_EQ(place->center.x, c.expected[i]->center.x) << c.name << ", piece " << i;
            EXPECT_FLOAT_EQ(place->center.y, c.expected[i]->center.y) << c.name << ", piece " << i;
            EXPECT_EQ(place->turned, c.expected[i]->turned) << c.name << ", piece " << i;
        }
    }
}

TEST(CargoPackerTest, SavedFlagsReadBackInEitherCase) {
    EXPECT_EQ(TrueFalse::Parse(TrueFalse::Format(true)), true);
    // An empty result does not compare equal to false, so this also proves that the text was
    // recognised.
    EXPECT_EQ(TrueFalse::Parse(TrueFalse::Format(false)), false);
    EXPECT_EQ(TrueFalse::Parse(" true "), true);
    EXPECT_EQ(TrueFalse::Parse("FALSE"), false);
    // Other text gives no value instead of false, so a reader can tell a bad record from a cleared
    // flag.
    EXPECT_EQ(TrueFalse::Parse("1"), std::nullopt);
    EXPECT_EQ(TrueFalse::Parse(""), std::nullopt);
}

} // namespace
} // namespace bw
