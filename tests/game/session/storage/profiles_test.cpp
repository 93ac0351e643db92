/*
 * Drives the Profiles registry through saving, listing, backing up, restoring, damaging and
 * deleting companies, and checks the results in the files as well as in memory. A save writes six
 * live files prefixed with the company id and six numbered copies under Previous/<id>/. The ids of
 * listed companies stand in the preference profilesIDs, separated by spaces, and the registry
 * builds its list from that text. StartAgain and Reinit come between writing and listing wherever
 * a test needs the list to be built from storage again.
 */
#include "engine/platform/device.h"
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_player_prefs.h"
#include "save_fixture.h"

#include <set>

namespace bw {
namespace {


class ProfilesTest : public SaveTest {
protected:
    // Backup names look like 12_plots.ql. std::stoi reads the leading digits and stops at the
    // underscore, and the set folds the six files of one save into one number. A name without
    // leading digits would make it throw.
    static std::set<int> BackedUpSaves(const std::string& id) {
        std::set<int> saves;
        for (const std::string& name : Files::List("Previous/" + id)) saves.insert(std::stoi(name));
        return saves;
    }

    // Searches the registry's current list, not the files, so it shows what is held in memory. The
    // result is null for an id that is not listed.
    static std::shared_ptr<Profile> Listed(const std::string& id) {
        for (const auto& profile : Profiles::Instance().GetProfilesList())
            if (profile->profileID == id) return profile;
        return nullptr;
    }

    // Halving keeps the file present but breaks off its record, which makes it unreadable rather
    // than missing. The name must belong to a file with at least two bytes, or nothing would be
    // left of it.
    static void Damage(const std::string& name) {
        Bytes file = Files::Read(name);
        file.resize(file.size() / 2);
        Files::Write(name, file, Files::Durability::Cached);
    }
};

// Every field of every record, as the files hold it.
ProfileFiles::Contents Stored(const Profile& company) { return ProfileFiles::Encode(company); }

TEST_F(ProfilesTest, CompanyIsCreatedListedSavedLoadedAndDeleted) {
    EXPECT_TRUE(Profiles::Instance().GetProfilesList().empty());

    const auto company = SampleCompany();
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    const std::string id = company->profileID;
    EXPECT_THAT(id, testing::MatchesRegex("[A-Z0-9]{20}"));
    EXPECT_EQ(company->lastSaveID, 1);
    EXPECT_TRUE(ParseLocalDateText(company->profileData.saveDate));
    EXPECT_EQ(QLPlayerPrefs::GetString("profilesIDs"), id);
    for (std::string_view name : ProfileFiles::kNames) {
        EXPECT_TRUE(Files::Exists(id + std::string(name))) << name;
        EXPECT_TRUE(Files::Exists("Previous/" + id + "/1_" + std::string(name))) << name;
    }

    const auto second = SampleCompany(5);
    second->companyName = "Second";
    ASSERT_TRUE(Profiles::Instance().SaveProfile(second));
    EXPECT_EQ(QLPlayerPrefs::GetString("profilesIDs"), id + " " + second->profileID);

    // The encoded files are taken before the restart and compared with the encoding of the listed
    // company, so a difference in any stored field shows up.
    const auto saved = Stored(*company);
    StartAgain();
    const auto listed = Profiles::Instance().GetProfilesList();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(Stored(*listed[0]), saved);
    EXPECT_FALSE(listed[0]->damaged);
    EXPECT_EQ(listed[1]->companyName, "Second");

    Profiles::Instance().DeleteProfile(*listed[0]);
    Profiles::Instance().DeleteProfile(*listed[1]);
    // Striking off the last company removes the key itself instead of leaving an empty text
    // behind.
    EXPECT_FALSE(QLPlayerPrefs::HasKey("profilesIDs"));
    StartAgain();
    EXPECT_TRUE(Profiles::Instance().GetProfilesList().empty());
    EXPECT_TRUE(Files::Exists(id + "profile.ql")) << "Deleting strikes a company from the list and keeps its files";
}

TEST_F(ProfilesTest, BackupsKeepTheLastFifteenAndEveryFiftieth) {
    const auto company = SampleCompany();
    for (int save = 1; save <= 120; ++save) ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    // After save 120 the newest backup and the fifteen before it remain, 105 to 120, along with 50
    // and 100. That is 18 saves of six files each, 108 files.
    std::set<int> expected = {50, 100};
    for (int save = 105; save <= 120; ++save) expected.insert(save);
    EXPECT_EQ(BackedUpSaves(company->profileID), expected);
    EXPECT_EQ(Files::List("Previous/" + company->profileID).size(), 6 * expected.size());
}

TEST_F(ProfilesTest, RestoredBackupIsSavedUnderTheNextNumber) {
    const auto company = SampleCompany(100);
    for (int coins : {100, 200, 300}) {
        company->profileData.coins = coins;
        ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    }
    const auto headers = Profiles::LoadPreviousSaves(*company);
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers[0]->profileData.coins, 100);
    EXPECT_TRUE(headers[0]->plots.empty()) << "Only the header and the totals";

    const auto restored = Profiles::LoadBackupProfile(company->profileID, 1, true);
    EXPECT_EQ(restored->lastSaveID, 1);
    EXPECT_EQ(restored->profileData, headers[0]->profileData);
    EXPECT_EQ(restored->plots, company->plots);
    // A save takes the number after lastSaveID. The restored copy still carries 1, so without this
    // line it would be saved as 2 and collide with the existing second backup. Taking over 3 makes
    // the next save number 4.
    restored->lastSaveID = company->lastSaveID;
    ASSERT_TRUE(Profiles::Instance().SaveProfile(restored));

    EXPECT_EQ(restored->lastSaveID, 4);
    const auto live = Profiles::LoadProfile(company->profileID);
    EXPECT_EQ(live->profileData.coins, 100);
    EXPECT_EQ(Profiles::LoadBackupProfile(company->profileID, 4, false)->profileData.coins, 100);
    EXPECT_EQ(BackedUpSaves(company->profileID), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(ProfilesTest, TwoListedIdsOfOneCompanyKeepTheLaterSave) {
    const auto company = SampleCompany(10);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    const std::string id = company->profileID;

    // A copy of its files under another id, saved an hour later and holding more coins.
    for (int file = 0; file < ProfileFiles::kCount; ++file) {
        const auto index = ProfileFiles::Index(file);
        // The copied header still holds the original id inside, so two listed ids lead to one and
        // the same company.
        Files::Write(ProfileFiles::LiveName("COPY", index), Files::Read(ProfileFiles::LiveName(id, index)),
                     Files::Durability::Cached);
    }
    ProfileData later = company->profileData;
    later.coins = 20;
    later.saveDate = LocalDateText(ParseLocalDateText(later.saveDate)->PlusSeconds(3600));
    Files::Write("COPYdata.ql", EncodeRecord(later), Files::Durability::Cached);

    // Both orders are tried because the later saveDate has to decide, not the place in the list.
    for (const std::string& ids : {id + " COPY", "COPY " + id}) {
        QLPlayerPrefs::SetString("profilesIDs", ids);
        Profiles::Instance().Reinit();
        const auto listed = Profiles::Instance().GetProfilesList();
        ASSERT_EQ(listed.size(), 1u) << ids;
        EXPECT_EQ(listed[0]->profileData.coins, 20) << ids;
    }
}

TEST_F(ProfilesTest, DamagedCompanyStaysListedUnderItsNewestReadableBackup) {
    const auto company = SampleCompany();
    for (int coins : {10, 20, 30}) {
        company->profileData.coins = coins;
        ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    }
    const auto other = SampleCompany(7);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(other));
    const std::string id = company->profileID;
    // Three saves hold 10, 20 and 30 coins. The live plots are cut, backup 3 has a broken header
    // and backup 1 loses its header, which leaves backup 2 with 20 coins as the newest readable
    // one.
    Damage(id + "plots.ql");
    Damage("Previous/" + id + "/3_profile.ql");
    Files::Delete("Previous/" + id + "/1_profile.ql"); // A backup that was never finished.

    StartAgain();
    Profiles& registry = Profiles::Instance();
    ASSERT_EQ(registry.GetProfilesID(), (std::vector<std::string>{id, other->profileID}));
    const auto damaged = Listed(id);
    EXPECT_TRUE(damaged->damaged);
    EXPECT_EQ(damaged->lastSaveID, 2);
    EXPECT_EQ(damaged->profileData.coins, 20);
    EXPECT_FALSE(Listed(other->profileID)->damaged);

    const auto backups = Profiles::LoadPreviousSaves(*damaged);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0]->lastSaveID, 2);

    const Bytes totals = Files::Read(id + "data.ql");
    EXPECT_FALSE(registry.SaveProfile(damaged));
    registry.AddCoinsToSavedProfile(id, 500);
    EXPECT_EQ(Files::Read(id + "data.ql"), totals);

    const auto restored = Profiles::LoadBackupProfile(id, 2, true);
    restored->lastSaveID = damaged->lastSaveID;
    ASSERT_TRUE(registry.SaveProfile(restored));
    EXPECT_FALSE(Listed(id)->damaged);
    StartAgain();
    EXPECT_FALSE(Listed(id)->damaged);
    EXPECT_EQ(Listed(id)->profileData.coins, 20);
}

TEST_F(ProfilesTest, ListedIdWithoutFilesIsDamagedUnderThatId) {
    // Extra spaces yield no empty ids, and ../up is dropped because it would lead out of the save
    // folder. GONE is a valid id without files, so it stays listed as damaged.
    QLPlayerPrefs::SetString("profilesIDs", " GONE  ../up");
    const auto listed = Profiles::Instance().GetProfilesList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->profileID, "GONE");
    EXPECT_TRUE(listed[0]->damaged);
    EXPECT_TRUE(Profiles::LoadPreviousSaves(*listed[0]).empty());
}

TEST_F(ProfilesTest, CoinsAreAddedToTheStoredTotalsOnly) {
    const auto company = SampleCompany(INT32_MAX - 10);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    const std::string id = company->profileID;
    const Bytes plots = Files::Read(id + "plots.ql");

    // Adding 5 gives INT32_MAX - 5, and adding 100 more stops at INT32_MAX. The list in memory
    // keeps the old amount, since only the stored data file is changed.
    Profiles::Instance().AddCoinsToSavedProfile(id, 5);
    EXPECT_EQ(Profiles::LoadProfile(id)->profileData.coins, INT32_MAX - 5);
    Profiles::Instance().AddCoinsToSavedProfile(id, 100);
    EXPECT_EQ(Profiles::LoadProfile(id)->profileData.coins, INT32_MAX) << "Stops at the limit";
    EXPECT_EQ(Listed(id)->profileData.coins, INT32_MAX - 10);
    EXPECT_EQ(Files::Read(id + "plots.ql"), plots);
}

} // namespace
} // namespace bw
