/*
 * Checks that tuning text overrides just the keys it names, and that a bad value or an unknown key
 * is refused with a message that helps to find it.
 */
#include "engine/core/data_table.h"
#include "game/vehicles/driving/driving_tuning.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

TEST(DrivingTuningTest, ReadsWhatIsGivenAndKeepsTheRest) {
    const DrivingTuning tuning =
        DrivingTuning::Read(DataTable::Parse("max_drive_force = 18000\nlinear_damping = 0.02\n", "driving.toml"));
    EXPECT_EQ(tuning.maxDriveForce, 18000);
    EXPECT_EQ(tuning.linearDamping, 0.02f);
    // Compared with a default-built tuning, so a changed default does not break the test.
    EXPECT_EQ(tuning.maxBrakeForce, DrivingTuning{}.maxBrakeForce);
}

TEST(DrivingTuningTest, AFaultNamesTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* key;
    };
    // The second text also holds a valid key, so the message has to single out the misspelt one.
    for (const auto& [text, key] : {Case{"max_brake_force = -3000\n", "max_brake_force"},
                                    Case{"max_drive_force = 1\nmax_drive_forse = 2\n", "max_drive_forse"}}) {
        try {
            DrivingTuning::Read(DataTable::Parse(text, "driving.toml"));
            ADD_FAILURE() << text << " was taken";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("driving.toml"), testing::HasSubstr(key)));
        }
    }
}

} // namespace
} // namespace bw
