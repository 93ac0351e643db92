// What the dealer, the project panels and the summary work out on their own, without a town.

#include "game/construction/catalogue/catalogue_reading.h"
#include "game/construction/catalogue/product.h"
#include "game/session/records/building_stats.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/ui/projects/product_amount.h"
#include "game/ui/projects/summary/summary_figures.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A position of 1 is the top and 0 the bottom. The cases fit the number of rows below the vehicle,
// divided by the count less two and held to at most 1: for index 5 of 10 that is 4 / 8 = 0.5, and
// for index 0 it is 9 / 8, cut to 1.
TEST(DealerScrollTest, ShowsTheRowOfTheVehicle) {
    struct Case {
        int index, count;
        float position;
    };
    const Case cases[] = {
        {0, 10, 1}, {1, 10, 1}, {5, 10, 0.5f}, {9, 10, 0}, // the first two rows both sit at the top
        {0, 2, 1},  {1, 2, 0},                             // two rows divide by one
        {0, 1, 0},  {-1, 10, 0},                           // one row, and no match, scroll to the bottom
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DealerScrollPosition(c.index, c.count), c.position) << c.index << " of " << c.count;
}

TEST(PriceTextTest, SetsThousandsApart) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "0"}, {950, "950"}, {6000, "6 000"}, {60000, "60 000"}, {1234567, "1 234 567"}};
    // The digits are grouped in threes from the right, with a space only between groups, so 950
    // gets none and 1234567 gets two.
    for (const auto& [coins, text] : cases) EXPECT_EQ(CatalogueReading::PriceText(coins), text);
}

TEST(ProductAmountTest, CountsPiecesAndWeighsBulkByRealDivision) {
    Product bricks;
    bricks.unit = " pcs";
    bricks.coinPrice = 4;
    Product gravel;
    gravel.uncountable = true;
    gravel.coinPrice = 20;
    gravel.storeSellUnit = 1000;
    Product sand = gravel;
    sand.storeSellUnit = 500;
    Product broken = gravel;
    broken.storeSellUnit = 0; // a unit of nothing must not divide by zero

    struct Case {
        // A reference and not a copy, so the products have to be declared before the cases and
        // outlive them.
        const Product& product;
        int amount;
        std::string_view shownAmount, shownPrice;
    };
    // The price is for one piece or one tonne, not for the whole amount, so 120 bricks show 4.
    // Gravel sells by 1000 units and costs 20 a tonne; sand sells by 500, so a tonne is two lots
    // and costs 40. A sell unit of 0 counts as 1, which gives 1000 x 20 = 20000.
    const Case cases[] = {
        {bricks, 120, "120 pcs", "4"}, {gravel, 5000, "5t", "20"}, {gravel, 2500, "2.5t", "20"},
        {sand, 500, "0.5t", "40"},     {broken, 1000, "1t", "20000"},
    };
    for (const Case& c : cases) {
        const ProductAmountText shown = ProductAmount(c.product, c.amount);
        EXPECT_EQ(shown.amount, c.shownAmount);
        EXPECT_EQ(shown.price, c.shownPrice);
    }
}

// Hours go on past a day and may take more than two digits: 360000 / 3600 = 100.
TEST(SummaryFiguresTest, WritesTimesWithTwoDigitsAndUnwrappedHours) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatTime(seconds), text);
}

TEST(SummaryFiguresTest, ListsOnlyTheAmountsWorthALineInOrder) {
    BuildingStats stats;
    stats.dirtDug = 1;       // noise: no line
    stats.cementUsed = -1;   // noise the other way
    stats.dirtRolled = 1500; // 1.5 t
    stats.timeSpent = 65;
    stats.productsDelivered = {{"Bricks", 40}};
    stats.moneySpent = {{"Gravel", 300}};

    const std::vector<SummaryLine> lines = StatsLines(stats);
    std::vector<std::string> values;
    values.reserve(lines.size());
    for (const SummaryLine& line : lines) values.push_back(line.value);
    // The two empty values belong to lines that carry only a label, one ahead of the delivered
    // products and one ahead of the money spent. The time is 65 s, and 1500 units of rolled dirt
    // make 1.50 t.
    EXPECT_EQ(values, (std::vector<std::string>{"00:01:05", "1.50 t", "", "40", "", "300 $"}));
    EXPECT_EQ(lines[3].label, "Bricks") << "product names are shown as stored";
    EXPECT_EQ(lines[5].label, "Gravel");

    // An amount of 1 got no line, but 1.5 does, and its line comes ahead of the time. It is 0.0015
    // t, which two decimals show as 0.00.
    stats.dirtDug = 1.5f;
    EXPECT_EQ(StatsLines(stats).front().value, "0.00 t") << "1.5 units of dirt are a thousandth of a tonne and more";
}

TEST(SummaryFiguresTest, PaysEachStepAndAddsThemUp) {
    BuildingStats stats;
    EXPECT_TRUE(PayLines(stats).empty());
    EXPECT_EQ(PayTotal(stats), 0);
    stats.tasksIncome = {{"Dig pit", 1200}, {"Pour slab", 800}, {"CONSTRUCTIONBONUS", 2147483647}};
    const std::vector<SummaryLine> lines = PayLines(stats);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].value, "800");
    // The sum is 2147485647, more than a 32-bit int can hold. The LL makes the expected value 64
    // bits wide, so the comparison itself does not overflow.
    EXPECT_EQ(PayTotal(stats), 2147483647LL + 2000) << "the total does not wrap past the largest int";
}

} // namespace
} // namespace bw
