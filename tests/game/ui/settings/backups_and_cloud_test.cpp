#include "../menus/menu_fixture.h"
#include "engine/platform/files.h"
#include "engine/platform/services/scripted_providers.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/social/cloud_manager.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_file.h"
#include "game/ui/profiles/cloud_popup.h"
#include "game/ui/profiles/ui_restore_profile.h"

#include <fmt/format.h>

namespace bw {
namespace {

using Cloud = Quellor::CloudManager;

class BackupsAndCloudTest : public MenuTest {
protected:
    /// A company saved once for each amount of coins, so that its backup n holds the n-th amount.
    std::shared_ptr<Profile> SavedWithCoins(std::initializer_list<int> amounts) {
        auto company = std::make_shared<Profile>();
        company->userName = "Kiesel";
        for (const int coins : amounts) {
            company->profileData.coins = coins;
            EXPECT_TRUE(Profiles::Instance().SaveProfile(company));
        }
        return company;
    }

    static void Damage(const std::string& name) {
        Bytes file = Files::Read(name);
        file.resize(file.size() / 2);
        Files::Write(name, file, Files::Durability::Cached);
    }

    static UIRestoreProfile& Backups() { return *FindFirst<UIRestoreProfile>(Inactive::Include); }
    static CloudPopup& Popup() { return *FindFirst<CloudPopup>(Inactive::Include); }

    static std::vector<int> ListedSaveNumbers() {
        std::vector<int> numbers;
        for (const Ref<RestorePointItem> row : Backups().GetAllInChildren<RestorePointItem>())
            numbers.push_back(row->profile->lastSaveID);
        return numbers;
    }

    /// The listed backup that holds so many coins.
    static int BackupWithCoins(int coins) {
        for (const Ref<RestorePointItem> row : Backups().GetAllInChildren<RestorePointItem>())
            if (row->profile->profileData.coins == coins) return row->profile->lastSaveID;
        ADD_FAILURE() << "no backup holds " << coins;
        return -1;
    }
    void TapBackup(int saveNumber) { TapControlAt(fmt::format("Backup {}", saveNumber)); }

    std::vector<std::string> AppEvents() const { return scripted.social.CallsOf("LogAppEvent"); }

    Services::Scripted scripted = Services::UseScripted();
};

TEST_F(BackupsAndCloudTest, BackupsListNewestFirstFromTheTopInPacksAsThePlayerScrolls) {
    StartGame(false);
    std::vector<std::shared_ptr<Profile>> headers;
    for (int i = 0; i < 40; ++i) {
        headers.push_back(std::make_shared<Profile>());
        headers.back()->lastSaveID = (i * 7) % 40 + 1; // 1 to 40, mixed
    }
    Backups().ShowPanel(headers, 57);
    Tick(2);
    ASSERT_EQ(ListedSaveNumbers().size(), 15u) << "one pack, with the top in view";
    EXPECT_EQ(Backups().scrollRect->verticalPosition(), 1);
    EXPECT_EQ(ListedSaveNumbers().front(), 40);
    for (const std::size_t rows : {30u, 40u, 40u}) {
        Backups().scrollRect->SetNormalizedPosition({0, 0});
        Tick(2);
        EXPECT_EQ(ListedSaveNumbers().size(), rows);
    }
    EXPECT_TRUE(std::ranges::is_sorted(ListedSaveNumbers(), std::greater{}));

    Backups().ShowPanel({}, 0);
    Tick();
    EXPECT_TRUE(ListedSaveNumbers().empty());
    EXPECT_TRUE(Shows("This company has no backups yet."));
}

TEST_F(BackupsAndCloudTest, ADamagedCompanyIsRestoredFromABackupAndCountsOnFromItsNewestSave) {
    const auto company = SavedWithCoins({100, 200, 300, 400});
    const int counter = company->lastSaveID;
    Damage(company->profileID + "plots.ql");
    StartAgain();
    StartGame(false);
    ASSERT_TRUE(Shows("This company's save cannot be read."));

    TapControlAt("Profile Kiesel/Line/Backups");
    ASSERT_TRUE(Backups().object().activeInHierarchy());
    const int second = BackupWithCoins(200);
    TapBackup(second);
    Tap("No");
    EXPECT_FALSE(IsLoaded(SceneNames::kPreGame)) << "no only closes the question";
    TapBackup(second);
    Tap("Yes");
    ASSERT_TRUE(WaitUntil([] { return IsLoaded(SceneNames::kPreGame); }, 2));
    const auto& restored = GameController::Instance()->currentProfile;
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->profileData.coins, 200);
    EXPECT_EQ(restored->lastSaveID, counter);
}

TEST_F(BackupsAndCloudTest, AnUnreadableBackupIsSaidSoAndNothingChanges) {
    const auto company = SavedWithCoins({100, 200, 300});
    const int broken = company->lastSaveID - 1;
    Damage(fmt::format("Previous/{}/{}_plots.ql", company->profileID, broken));
    StartGame(false);
    TapControlAt("Profile Kiesel/Line/Backups");
    TapBackup(broken);
    Tap("Yes");
    Tick(3);
    EXPECT_TRUE(Shows("This backup cannot be read"));
    EXPECT_TRUE(Backups().object().activeInHierarchy()) << "the list stays";
    Tap("OK");
    Tick(10);
    EXPECT_FALSE(IsLoaded(SceneNames::kPreGame));
    EXPECT_FALSE(GameController::Instance()->currentProfile);

    TapControlAt("Backups/Safe/Header/Back");
    EXPECT_TRUE(Shows("Your companies")) << "closing the backups shows the companies again";
}

TEST_F(BackupsAndCloudTest, ACompanyGoesToTheCloudSlotAndComesBackOnlyIfItCanBeImported) {
    const auto company = SavedWithCoins({750});
    StartGame(false);
    GameController::Instance()->cloudProfile = company; // chosen earlier, from its row
    TapControlAt("Header/FromCloud");
    EXPECT_FALSE(Popup().saveButton->activeSelf()) << "a download has no company to send";

    // A service that never answers leaves the way back open.
    Cloud::OnCloudLoadStart.Raise();
    Tick();
    EXPECT_TRUE(Shows("Please wait…"));
    EXPECT_FALSE(Popup().overlayClose->activeSelf());
    TapControlAt("Overlay/Column/Back");
    EXPECT_FALSE(Popup().object().activeSelf());
    EXPECT_TRUE(Shows("Your companies"));
    Cloud::OnCloudLoadSuccess.Raise(Bytes{1, 2, 3});
    EXPECT_EQ(Profiles::Instance().GetProfilesList().size(), 1u) << "a late download is not imported";

    TapControlAt("Header/FromCloud");
    Cloud::OnCloudLoadSuccess.Raise(Bytes{1, 2, 3});
    Tick();
    EXPECT_TRUE(Shows("No company could be brought back."));
    EXPECT_THAT(AppEvents(), testing::IsEmpty());

    ASSERT_TRUE(Profiles::PrepareSaveCloudProfile(*company));
    Cloud::OnCloudLoadSuccess.Raise(QLFile::LoadRawData(company->profileID));
    Tick();
    EXPECT_TRUE(Shows("The company is back in your list."));
    EXPECT_EQ(Profiles::Instance().GetProfilesList().size(), 2u);
    EXPECT_THAT(AppEvents(), testing::ElementsAre("LogAppEvent profile 1 name=cloud_restore_completed"));
}

TEST_F(BackupsAndCloudTest, ARowSendsItsCompanyToTheCloud) {
    const auto company = SavedWithCoins({750});
    StartGame(false);
    scripted.gameServices.outcome = Outcome::Succeed;
    GameController::Instance()->cloudProfile = company;
    Popup().Open();
    Tick();
    EXPECT_TRUE(Popup().saveButton->activeSelf());
    Cloud::OnCloudSaveFailed.Raise("no room");
    Tick();
    EXPECT_TRUE(Shows("The company could not be sent."));
    EXPECT_TRUE(Popup().overlayClose->activeSelf());
    TapControlAt("Overlay/Column/Close");
    EXPECT_FALSE(Popup().overlay->activeSelf());
}

} // namespace
} // namespace bw
