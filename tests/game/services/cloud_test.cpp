#include "engine/core/main_thread.h"
#include "engine/platform/services/local_game_services.h"
#include "engine/platform/services/scripted_providers.h"
#include "engine/platform/services/service_screens.h"
#include "engine/platform/services/services.h"
#include "game/services/social/cloud_manager.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/save_fixture.h"

namespace bw {
namespace {

using Quellor::CloudManager;

/// Stands in for the player at the local chooser: a new slot for an upload, the newest for a download.
class PickingScreens : public ServiceScreens {
public:
    // Services takes over the screens, so what they were shown is kept in a list that belongs to
    // the test and has to outlive them.
    explicit PickingScreens(std::vector<std::vector<Slot>>& seen) : seen_(seen) {}

    void ChooseSlot(const GameServicesProvider::ChooserOptions& options, std::vector<Slot> slots,
                    Reply<GameServicesProvider::Status, std::string> chosen) override {
        seen_.push_back(slots);
        // An empty name stands for a new slot. A download takes the front one, which is the newest
        // because the slots arrive sorted by date, newest first.
        const std::string name = options.offerNew || slots.empty() ? "" : slots.front().name;
        // The answer is posted and not given at once, so it arrives after this call has returned,
        // as a player's would. The lambda holds copies, since the options may be gone by then.
        MainThread::Post([chosen, name] { chosen(GameServicesProvider::Status::Success, name); });
    }
    void ShowLeaderboard(std::vector<Score> /*scores*/) override {}

private:
    std::vector<std::vector<Slot>>& seen_;
};

/// How the last cloud request ended.
struct Ending {
    // In order of arrival, with a failure kept as its bare reason, so that one comparison checks
    // order, number and wording.
    std::vector<std::string> events;
    Bytes downloaded;
};

class CloudTest : public SaveTest {
protected:
    CloudTest() {
        Object::Create("CloudManager").Add<CloudManager>();
        CloudManager::OnCloudSaveStart.Add([this] { ending.events.push_back("save start"); });
        CloudManager::OnCloudSaveSuccess.Add([this] { ending.events.push_back("saved"); });
        CloudManager::OnCloudSaveFailed.Add([this](const std::string& why) { ending.events.push_back(why); });
        CloudManager::OnCloudLoadStart.Add([this] { ending.events.push_back("load start"); });
        CloudManager::OnCloudLoadSuccess.Add([this](const Bytes& data) {
            ending.events.push_back("loaded");
            ending.downloaded = data;
        });
        CloudManager::OnCloudLoadFailed.Add([this](const std::string& why) { ending.events.push_back(why); });
    }

    // Waits a tick for the answer but does not check it, since one of the upload cases needs the
    // sign-in to fail.
    void SignIn() {
        Services::GameServices().Authenticate([](bool /*success*/) {});
        Tick();
    }

    Ending ending;
};

TEST_F(CloudTest, AnUploadedCompanyComesBackAsANewOneWithTheSameContents) {
    std::vector<std::vector<ServiceScreens::Slot>> seen;
    Services::SetScreens(std::make_unique<PickingScreens>(seen));
    SignIn();
    const auto company = SampleCompany(4321);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    // Taken before the uploads: the imported company is expected to be exactly one save further
    // on.
    const int saveNumber = company->lastSaveID;

    Profiles::SaveProfileToCloud(*company);
    Wait(0.5f);
    // A second upload of the same company shows that each gets a slot of its own, and gives the
    // download two to choose between.
    Profiles::SaveProfileToCloud(*company);
    Wait(0.5f);
    EXPECT_EQ(ending.events, (std::vector<std::string>{"save start", "saved", "save start", "saved"}));
    EXPECT_EQ(Files::List(LocalGameServices::kSlotFolder).size(), 2u) << "Two new slots";

    // Forgets the events of the uploads, so that only those of the download are compared below.
    ending = {};
    Profiles::LoadProfileCloud();
    Wait(0.5f);
    ASSERT_EQ(ending.events, (std::vector<std::string>{"load start", "loaded"}));
    // The chooser opened twice to upload and once to download, so the last list, index 2, is what
    // the download offered.
    ASSERT_EQ(seen.size(), 3u);
    ASSERT_EQ(seen[2].size(), 2u);
    EXPECT_GE(seen[2][0].savedAt, seen[2][1].savedAt) << "Newest first";
    EXPECT_THAT(seen[2][0].name, testing::MatchesRegex("save[0-9]+"));

    ASSERT_TRUE(Profiles::Instance().SaveCloudProfile(ending.downloaded));
    const auto listed = Profiles::Instance().GetProfilesList();
    ASSERT_EQ(listed.size(), 2u);
    // The new company is listed after the one that was there before.
    Profile imported = *Profiles::LoadProfile(listed[1]->profileID);
    EXPECT_NE(imported.profileID, company->profileID);
    EXPECT_EQ(imported.lastSaveID, saveNumber + 1);
    // Apart from the id, the save number and the date, it is the company that was uploaded.
    Profile original = *Profiles::LoadProfile(company->profileID);
    imported.profileID = original.profileID;
    imported.lastSaveID = original.lastSaveID;
    // The date is part of profileData, which is compared as a whole below.
    imported.profileData.saveDate = original.profileData.saveDate;
    EXPECT_EQ(imported.userName, original.userName);
    EXPECT_EQ(imported.companyName, original.companyName);
    EXPECT_EQ(imported.profileData, original.profileData);
    EXPECT_EQ(imported.vehicles, original.vehicles);
    EXPECT_EQ(imported.plots, original.plots);
    EXPECT_EQ(imported.tools, original.tools);
    // This has to stop the test when it fails, as the loop below uses the same index for both
    // lists. The products are held by pointer, so their contents are compared and not their
    // addresses.
    ASSERT_EQ(imported.products.size(), original.products.size());
    for (std::size_t i = 0; i < imported.products.size(); ++i) EXPECT_EQ(*imported.products[i], *original.products[i]);
}

TEST_F(CloudTest, AnUnreadablePackIsRefusedAndNoCompanyChanges) {
    const auto company = SampleCompany();
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    ASSERT_TRUE(Profiles::PrepareSaveCloudProfile(*company));
    // Preparing an upload leaves the pack in this file, which gives the test real bytes to spoil.
    const Bytes pack = Files::Read(company->profileID + "cloud.ql");
    const Bytes before = Files::Read(company->profileID + "profile.ql");

    Bytes flipped = pack;
    // Changes the bytes at 0, 7, 14 and so on, which spreads the damage over the whole pack and
    // keeps its length.
    for (std::size_t i = 0; i < flipped.size(); i += 7) flipped[i] ^= 0x5A;
    // Nothing at all, the first half of a pack, a pack of full length with damage throughout, and
    // a few bytes that never were one.
    const Bytes cases[] = {{}, Bytes(pack.begin(), pack.begin() + pack.size() / 2), flipped, Hex("FF FF FF FF")};
    for (const Bytes& each : cases) {
        EXPECT_FALSE(Profiles::Instance().SaveCloudProfile(each)) << each.size() << " bytes";
        EXPECT_EQ(Profiles::Instance().GetProfilesList().size(), 1u);
    }
    EXPECT_EQ(Files::Read(company->profileID + "profile.ql"), before);
}

TEST_F(CloudTest, EachWayAnUploadFailsEndsInOneFailureWithItsReason) {
    // Each case spoils one step of an upload. An empty reason means that no ending is expected: a
    // commit that never answers leaves just the start event.
    const struct {
        std::string_view call;
        Outcome outcome;
        std::string failure;
    } cases[] = {
        {"Authenticate", Outcome::Fail, "User is not authenticated"},
        {"ChooseSlot", Outcome::Cancel, "Error selecting save game: UserClosedUI"},
        {"ChooseSlot", Outcome::Fail, "Error selecting save game: InternalError"},
        {"OpenSlot", Outcome::Fail, "Error opening game: InternalError"},
        {"CommitSlot", Outcome::Fail, "Error saving game: InternalError"},
        {"CommitSlot", Outcome::Never, ""},
    };
    for (const auto& each : cases) {
        // New providers for each case, so the calls counted below are those of this case alone.
        auto scripted = Services::UseScripted();
        scripted.gameServices.outcomes[std::string(each.call)] = each.outcome;
        SignIn();
        // Cleared after signing in, so that the list starts with the upload itself.
        ending = {};
        CloudManager::Instance()->SaveToCloud(Hex("01 02"), 0);
        Wait(0.5f);
        std::vector<std::string> expected{"save start"};
        if (!each.failure.empty()) expected.push_back(each.failure);
        EXPECT_EQ(ending.events, expected) << each.call;
        // Without a sign-in the upload ends before the player is asked for a slot; the other cases
        // ask exactly once.
        EXPECT_EQ(scripted.gameServices.CountOf("ChooseSlot"), each.call == "Authenticate" ? 0 : 1);
    }
}

TEST_F(CloudTest, ADownloadThatCannotBeReadImportsNothing) {
    auto scripted = Services::UseScripted();
    SignIn();
    // The choice itself succeeds, but nothing is stored under this name, so the request fails at
    // the reading.
    scripted.gameServices.chosenSlot = "missing";
    CloudManager::Instance()->LoadFromCloud();
    Wait(0.5f);
    EXPECT_EQ(ending.events, (std::vector<std::string>{"load start", "Error reading game: InternalError"}));
    EXPECT_TRUE(Profiles::Instance().GetProfilesList().empty());
}

} // namespace
} // namespace bw
