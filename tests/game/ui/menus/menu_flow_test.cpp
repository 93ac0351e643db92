/*
 * Follows whole paths through the menus by tapping and typing, then checks the result in the
 * stored companies, the loaded scenes and the game controller. Companies that a test needs
 * beforehand are stored before StartGame, so the menu meets them when it opens. StartGame(false)
 * skips the choice of language, and the labels tapped after it are the English ones.
 */
#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "menu_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;

// Keeps the order of the list, so ElementsAre checks the order of the companies as well as their
// names.
std::vector<std::string> Names(const std::vector<std::shared_ptr<Profile>>& companies) {
    std::vector<std::string> names;
    names.reserve(companies.size());
    for (const auto& company : companies) names.push_back(company->userName);
    return names;
}

TEST_F(MenuTest, ANewPlayerChoosesALanguageFoundsACompanyAndReachesTheLoadingScreen) {
    StartGame();
    Tap("Deutsch");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    Tap("Weiter");
    Tap("Neue Firma");
    Tap("Gib einen Namen ein"); // The field, by its placeholder.
    Type("Grün & Söhne <b>Bau</b>");
    Tap("Firma gründen");
    ASSERT_TRUE(WaitUntil([] { return IsLoaded(SceneNames::kPreGame); }, 2));

    const auto companies = StoredCompanies();
    ASSERT_EQ(companies.size(), 1u);
    EXPECT_EQ(companies[0]->userName, "Grün & Söhne <b>Bau</b>") << "the name is kept as typed";
    EXPECT_EQ(companies[0]->lastSaveID, 1) << "a new company is saved once, or it counts as played";
    // Compares pointers: the controller must hold the very object that the list holds, not an
    // equal copy.
    EXPECT_EQ(GameController::Instance()->currentProfile, companies[0]);
}

TEST_F(MenuTest, AnEmptyNameRemindsThenSuggestsANameThatTheControllerCanAccept) {
    StoreCompanies(2);
    StartGame(false);
    Tap("New company");
    Tap("Type a name");
    // Blanks alone count as no name. The first attempt brings the reminder, the second a
    // suggestion, numbered 3 because two companies are stored.
    Type("   ");
    Tap("Found the company");
    EXPECT_TRUE(Shows("Your company needs a name"));
    Tap("OK");
    EXPECT_TRUE(StoredCompanies().size() == 2u);

    Tap("Found the company");
    EXPECT_TRUE(Shows("Do you want your company to be named: Company no. 3"));
    Tap("Yes");
    ASSERT_TRUE(WaitUntil([] { return IsLoaded(SceneNames::kPreGame); }, 2));
    EXPECT_THAT(Names(StoredCompanies()), ElementsAre("Stored 1", "Stored 2", "Company no. 3"));
}

TEST_F(MenuTest, AFailedSaveTellsThePlayerAndChangesNothing) {
    StartGame(false);
    Tap("New company");
    Tap("Type a name");
    Type("Kranwerk");
    // Set only now, so the start itself can still write; from here on every change to a file
    // fails.
    Files::ObserveChanges([](std::string_view name) { throw FileError("no room for " + std::string(name)); });
    Tap("Found the company");
    Tick(2);
    // The observer is static and would otherwise stay in force after the tap.
    Files::ObserveChanges(nullptr);

    EXPECT_TRUE(Shows("The game could not be saved"));
    EXPECT_FALSE(IsLoaded(SceneNames::kPreGame));
    EXPECT_TRUE(StoredCompanies().empty());
    EXPECT_FALSE(GameController::Instance()->currentProfile);
}

TEST_F(MenuTest, TheListOffersANewCompanyOnlyWhileThereIsRoom) {
    int stored = 0;
    // The companies pile up in one data folder across the restarts, so each round stores only the
    // difference: 0, then 2, then 1. With three stored, the offer is gone.
    for (const int wanted : {0, 2, 3}) {
        StartAgain();
        StoreCompanies(wanted - stored);
        stored = wanted;
        StartGame(false);
        EXPECT_EQ(CanTap("New company"), stored < 3) << stored << " stored";
        const std::vector<VisibleWidget> shown = Visible();
        const auto isPlay = [](const VisibleWidget& widget) { return widget.control && widget.text == "Play"; };
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), isPlay), stored);
    }
}

TEST_F(MenuTest, ADamagedCompanyIsShownAsSuchAndCannotBeEntered) {
    StoreCompanies(1);
    // The file name is the company's ID with "profile.ql" directly after it. The ID has to be
    // fetched while the save can still be read.
    const std::string file = StoredCompanies().at(0)->profileID + "profile.ql";
    const Bytes garbage{0x7e, 0x01, 0x02};
    Files::Write(file, garbage, Files::Durability::Cached);
    // Starts again so that the menu meets the damaged file as a new start would.
    StartAgain();
    StartGame(false);

    EXPECT_TRUE(Shows("This company's save cannot be read."));
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_EQ(Files::Read(file), garbage) << "its files stay untouched";
}

TEST_F(MenuTest, DeletingACompanyAsksFirst) {
    StoreCompanies(2);
    StartGame(false);
    // Each company has its own Delete control, so the path picks the row where the text could not.
    TapControlAt("Profile Stored 1/Line/Delete");
    EXPECT_TRUE(Shows("Delete this company?"));
    Tap("Cancel");
    EXPECT_EQ(StoredCompanies().size(), 2u);
    TapControlAt("Profile Stored 1/Line/Delete");
    Tap("Delete");
    // Only the company whose row was tapped is gone; cancelling before had left both.
    EXPECT_THAT(Names(StoredCompanies()), ElementsAre("Stored 2"));
}

} // namespace
} // namespace bw
