/*
 * Checks the first sign-in reward against both the saved companies and the one being played. The
 * reward is asked for twice but must arrive once, so the totals are read back from storage after a
 * few frames. A save then proves that the live company carries the new total too.
 */
#include "engine/scene/scenes.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "session_fixture.h"

namespace bw {
namespace {

constexpr int kReward = 5000;

TEST_F(SessionTest, TheFirstSignInPaysEveryCompanyOnceAndTheOneInPlayAtOnce) {
    Scenes::Define(SceneNames::kMenu, [](Scene&) {});
    std::vector<std::string> ids;
    for (int i = 0; i < 2; ++i) {
        auto other = std::make_shared<Profile>();
        other->companyName = "Other " + std::to_string(i);
        ASSERT_TRUE(Profiles::Instance().SaveProfile(other));
        ids.push_back(other->profileID);
    }
    Profile& company = PlayNewCompany();
    ids.push_back(company.profileID);
    const int before = company.profileData.coins;

    // A second payment would show as 10000 instead of 5000 in the stored totals.
    session.RewardCoins();
    session.RewardCoins();
    Tick(4);
    for (const std::string& id : ids) EXPECT_EQ(Profiles::LoadProfile(id)->profileData.coins, kReward) << id;
    EXPECT_EQ(company.profileData.coins, before + kReward);

    ASSERT_TRUE(session.SaveGame());
    EXPECT_EQ(Profiles::LoadProfile(company.profileID)->profileData.coins, before + kReward)
        << "the save must not write the old total over the reward";
}

} // namespace
} // namespace bw
