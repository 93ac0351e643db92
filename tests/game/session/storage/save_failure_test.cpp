// A save that fails, or is cut off, at any file operation: the next start finds all of the old save or all of the new.
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_player_prefs.h"
#include "save_fixture.h"

namespace bw {
namespace {

// One value from each of the six files, so that a mixture of two saves shows.
struct Fingerprint {
    int lastSaveID = 0, coins = 0, vehicleExp = 0, productAmount = 0, skipsUsed = 0;
    std::string toolState;

    explicit Fingerprint(const Profile& company)
        : lastSaveID(company.lastSaveID), coins(company.profileData.coins), vehicleExp(company.vehicles.at(0).exp),
          productAmount(company.products.at(0)->amount), skipsUsed(company.plots.at(0).skipsUsed),
          toolState(company.tools.at(0).variables.Get("attached")) {}
    bool operator==(const Fingerprint&) const = default;
};

void Advance(Profile& company) {
    company.profileData.coins += 100;
    company.vehicles.at(0).exp += 1;
    company.products.at(0)->amount += 1;
    company.plots.at(0).skipsUsed += 1;
    company.tools.at(0).variables["attached"] += "+";
}

class SaveFailureTest : public SaveTest {
protected:
    /// Starts afresh in a folder of its own, with a company saved once, and changes it for a second save.
    std::shared_ptr<Profile> CompanySavedOnce(const std::string& folder) {
        StartAgain(folder);
        auto company = SampleCompany(100);
        EXPECT_TRUE(Profiles::Instance().SaveProfile(company));
        return company;
    }

    /// Fails the change numbered `failing`, or with `andAfter` every change from it on, as if the process died.
    /// False once the save has made fewer changes than that.
    static void FailChange(int failing, bool andAfter, int& changes) {
        changes = 0;
        Files::ObserveChanges([=, &changes](std::string_view name) {
            const int change = changes++;
            if (change == failing || (andAfter && change > failing))
                throw FileError("rehearsed failure at " + std::string(name));
        });
    }

    Fingerprint ReadAtNextStart(const std::string& folder, const std::string& id) {
        Files::ObserveChanges(nullptr);
        StartAgain(folder);
        const auto listed = Profiles::Instance().GetProfilesList();
        EXPECT_EQ(listed.size(), 1u);
        EXPECT_FALSE(listed.at(0)->damaged);
        EXPECT_EQ(listed.at(0)->profileID, id);
        for (const std::string& name : Files::List(""))
            EXPECT_FALSE(name.ends_with(".new") || name.ends_with(".commit")) << name << " was left behind";
        return Fingerprint(*listed.at(0));
    }
};

TEST_F(SaveFailureTest, OneFailedChangeLeavesTheOldSaveOrCompletesTheNew) {
    for (int failing = 0;; ++failing) {
        const std::string folder = "fail" + std::to_string(failing);
        const auto company = CompanySavedOnce(folder);
        const Fingerprint before(*company);
        const std::string date = company->profileData.saveDate;
        Advance(*company);
        Fingerprint after(*company);
        after.lastSaveID += 1;

        int changes = 0;
        FailChange(failing, false, changes);
        Clock::Simulate(DateTime::From({2026, 7, 2}));
        const bool saved = Profiles::Instance().SaveProfile(company);
        if (changes <= failing) break; // Every change of a save has had its turn.

        if (!saved) {
            EXPECT_EQ(company->lastSaveID, 1) << "failing change " << failing;
            EXPECT_EQ(company->profileData.saveDate, date) << "failing change " << failing;
        }
        EXPECT_EQ(ReadAtNextStart(folder, company->profileID), saved ? after : before) << "failing change " << failing;
    }
}

TEST_F(SaveFailureTest, SaveCutOffAtAnyChangeLeavesOneWholeSave) {
    int reachedNew = 0;
    for (int failing = 0;; ++failing) {
        const std::string folder = "cut" + std::to_string(failing);
        const auto company = CompanySavedOnce(folder);
        const Fingerprint before(*company);
        Advance(*company);
        Fingerprint after(*company);
        after.lastSaveID += 1;

        int changes = 0;
        FailChange(failing, true, changes);
        Profiles::Instance().SaveProfile(company);
        if (changes <= failing) break;

        const Fingerprint found = ReadAtNextStart(folder, company->profileID);
        EXPECT_TRUE(found == before || found == after) << "cut off at change " << failing;
        reachedNew += found == after;

        // And the company saves on from there.
        const auto listed = Profiles::Instance().GetProfilesList().at(0);
        EXPECT_TRUE(Profiles::Instance().SaveProfile(listed));
        EXPECT_EQ(Fingerprint(*Profiles::LoadProfile(listed->profileID)), Fingerprint(*listed));
    }
    EXPECT_GT(reachedNew, 0) << "A save cut off after its commit counts";
}

TEST_F(SaveFailureTest, FullDiskReportsFailureAndTouchesNothing) {
    const std::function<bool(std::string_view)> fullDisks[] = {
        [](std::string_view) { return true; },                                  // Nothing can change.
        [](std::string_view name) { return name.ends_with(".new"); },           // No room for new files.
        [](std::string_view name) { return name.find("commit") != name.npos; }, // Not even for the marker.
    };
    int disk = 0;
    for (const auto& refuses : fullDisks) {
        const std::string folder = "full" + std::to_string(disk++);
        const auto company = CompanySavedOnce(folder);
        const std::string id = company->profileID;
        std::vector<Bytes> files;
        for (const std::string& name : Files::List("")) files.push_back(Files::Read(name));
        const std::string date = company->profileData.saveDate;
        Advance(*company);

        Files::ObserveChanges([&](std::string_view name) {
            if (refuses(name)) throw FileError("no space left for " + std::string(name));
        });
        EXPECT_FALSE(Profiles::Instance().SaveProfile(company)) << "disk " << disk;
        Files::ObserveChanges(nullptr);

        EXPECT_EQ(company->lastSaveID, 1);
        EXPECT_EQ(company->profileData.saveDate, date);
        EXPECT_EQ(Profiles::Instance().GetProfilesID(), std::vector<std::string>{id});
        std::vector<Bytes> after;
        for (const std::string& name : Files::List("")) after.push_back(Files::Read(name));
        EXPECT_EQ(after, files) << "disk " << disk;
        EXPECT_EQ(Files::List("Previous/" + id).size(), 6u);
    }
}

TEST_F(SaveFailureTest, NewCompanyIsNotSavedWhenTheListCannotBeStored) {
    // Only the list of companies, which lives outside the company's own files, cannot be written.
    Files::ObserveChanges([](std::string_view name) {
        const bool companyFile = name.empty() || name.find(".ql") != name.npos || name.find("commit") != name.npos ||
                                 name.find("Previous") != name.npos;
        if (!companyFile) throw FileError("cannot write " + std::string(name));
    });
    const auto company = SampleCompany();
    EXPECT_FALSE(Profiles::Instance().SaveProfile(company));
    EXPECT_TRUE(company->profileID.empty());
    EXPECT_EQ(company->lastSaveID, 0);
    EXPECT_TRUE(Profiles::Instance().GetProfilesList().empty());

    Files::ObserveChanges(nullptr);
    StartAgain();
    EXPECT_TRUE(Profiles::Instance().GetProfilesList().empty());
}

} // namespace
} // namespace bw
