/*
 * Checks the figures a Profile derives from its stored fields: level and bar fill from experience,
 * total experience from five skills, and company value from coins plus vehicle prices. Sums stop
 * at INT32_MAX instead of wrapping to a negative number. Nothing is written to files here.
 */
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/records/profile.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using ProfileRulesTest = EngineTest;

Profile WithExperience(int exp) {
    Profile company;
    company.profileData.skillDigging = exp;
    return company;
}

// Reaching a threshold raises the level at once, yet the bar still reads full at that exact value
// and restarts one point later. At 200 the level is 1 and the fill 1; at 201 the fill is 1/600,
// since the next step spans 600 points.
TEST_F(ProfileRulesTest, LevelAndFillFollowTheThresholds) {
    const struct {
        int exp;
        int level;
        float fill;
    } cases[] = {
        {0, 0, 0},      {199, 0, 199 / 200.0f}, {200, 1, 1}, {201, 1, 1 / 600.0f}, {73999, 18, 7999 / 8000.0f},
        {74000, 19, 1}, {74001, 19, 0}, // Past the last threshold the bar is empty.
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Profile::LevelOf(each.exp), each.level) << each.exp;
        EXPECT_FLOAT_EQ(WithExperience(each.exp).GetLevelFill(), each.fill) << each.exp;
    }
}

TEST_F(ProfileRulesTest, ExperienceSumsTheSkillsAndStopsAtTheLimit) {
    Profile company;
    ProfileData& data = company.profileData;
    // Powers of two make each skill visible in the sum: leaving one out or counting one twice
    // could not give 31.
    data.skillCementFilling = 1, data.skillDigging = 2, data.skillPickingUp = 4;
    data.skillRolling = 8, data.skillTransporting = 16;
    EXPECT_EQ(company.GetExp(), 31);
    data.skillDigging = INT32_MAX;
    EXPECT_EQ(company.GetExp(), INT32_MAX);
}

TEST_F(ProfileRulesTest, CompanyValueAddsVehiclePricesAndStopsAtTheLimit) {
    auto& digger = Resources::Add<VehicleObject>("Vehicles/Digger");
    digger.coinPrice = 30000;
    Profile company;
    company.profileData.coins = 500;
    EXPECT_EQ(company.GetCompanyValue(), 500);

    // Two diggers at 30000 plus 500 coins make 60500.
    company.vehicles = {VehicleData(digger), VehicleData(digger), VehicleData(nullptr)};
    EXPECT_EQ(company.GetCompanyValue(), 60500) << "A record without an asset adds nothing";

    company.profileData.coins = INT32_MAX - 10;
    EXPECT_EQ(company.GetCompanyValue(), INT32_MAX);
}

TEST_F(ProfileRulesTest, IdsAreTwentyCapitalsAndDigits) {
    Profile company;
    company.GenerateProfileID();
    EXPECT_THAT(company.profileID, testing::MatchesRegex("[A-Z0-9]{20}"));
    EXPECT_EQ(Profile::RandomString(0), "");
}

} // namespace
} // namespace bw
