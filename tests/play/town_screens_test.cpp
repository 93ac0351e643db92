// The town's own screens: the HUD and the panels over it at the narrow, the usual and the wide screen in both
// languages, and what the player is told when a purchase or a save cannot be done.

#include "engine/platform/files.h"
#include "engine/platform/localization.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/hud/map/rows/map_item.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/session/storage/profiles.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/ui/projects/summary/ui_notifications.h"
#include "play/granted_lot.h"
#include "play/play_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>

namespace bw::driver {
namespace {

struct Shape {
    const char* name;
    int width, height;
};

constexpr Shape kShapes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};

/// Markup, German letters and 200 characters in all.
std::string LongName() {
    std::string name = "<b>Grüß</b> & Söhne ";
    return name + std::string(200 - 18, 'W'); // "ü", "ß" and "ö" take two bytes each
}

bool LooksLikeATerm(const std::string& text) {
    static const std::regex term("[A-Z0-9]+(_[A-Z0-9]+)+");
    return std::regex_match(text, term);
}

class TownScreensTest : public PlayTest {
protected:
    explicit TownScreensTest(Driver::Settings settings = {}) : PlayTest(std::move(settings)) {}

    void Found(std::string_view language, const std::string& name) {
        Localization::SetLanguage(language);
        Do(fmt::format("company \"{}\"", name));
    }

    /// Opens a panel by its way in, and waits for it to have opened.
    void Open(std::string_view control) {
        hands.TapWhenReady(control);
        game.Wait(1);
    }

    /// Every text and control is whole, on the screen and in words. Only the company's name may end in an ellipsis,
    /// since it has no length limit.
    void ExpectFits(std::string_view where) {
        const std::string name = Company().userName;
        for (const VisibleWidget& widget : Widgets::ListVisible()) {
            EXPECT_FALSE(widget.offScreen) << widget.path << " leaves the screen on " << where;
            EXPECT_FALSE(widget.cut && widget.text != name) << widget.path << " is cut on " << where;
            EXPECT_FALSE(LooksLikeATerm(widget.text)) << widget.path << " shows " << widget.text << " on " << where;
        }
        EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty()) << where;
    }
};

class TownScreensFitTest : public TownScreensTest, public testing::WithParamInterface<Shape> {
protected:
    TownScreensFitTest() : TownScreensTest({.width = GetParam().width, .height = GetParam().height}) {}
};

TEST_P(TownScreensFitTest, EveryScreenOfTheTownFitsInEachLanguage) {
    for (const std::string_view language : {"English", "German"}) {
        if (language != "English") Do("restart");
        Found(language, LongName());
        AddTestProject(); // Anew for each start of the game.
        const std::string where = fmt::format("{} in {}", GetParam().name, language);
        const auto look = [&](std::string_view screen) {
            ExpectFits(fmt::format("the {} at {}", screen, where));
            Shot(fmt::format("{}-{}-{}", screen, GetParam().width, language));
        };
        look("HUD");
        Open("PauseButton");
        look("pause panel");
        const auto widgets = Widgets::ListVisible();
        EXPECT_TRUE(std::ranges::none_of(widgets, [](const VisibleWidget& widget) {
            return widget.path.starts_with("Canvas/TopBar") || widget.path.starts_with("Canvas/PauseButton");
        })) << "the HUD's controls do not show through the panel";
        Open(Localization::Translate("GO_STEPS"));
        look("notice that no site is built");
        Open(Localization::Translate("OK"));
        Open(Localization::Translate("GO_COMPANY"));
        look("company panel");
        Open("Back");
        Open(Localization::Translate("GO_DEALER"));
        look("dealer");
        Open("Back");
        Open(Localization::Translate("RESUME"));

        // The lot's panels and the summary, with the catalogue's projects and the test's own, which can be built.
        Plot& lot = GrantLot();
        OpenPanelFor(game, "Projects", lot);
        look("project choice");
        Open(Localization::Translate("BUILDING_PROJECT_TESTSHED_PROJECT_NAME"));
        Open(Localization::Translate("BUILD"));
        OpenPanelFor(game, "LotDetails", lot);
        look("lot details");
        Open("Back");
        for (std::size_t step = 0; step < TestProjectPrices().size(); ++step) {
            Open("Skip/Button");
            Open("Confirm");
        }
        ASSERT_TRUE(game.WaitUntil(SummaryShows, 5)) << where;
        game.Wait(Summary().timeToTweenPriceAndExp);
        look("summary");
        Open(Localization::Translate("MISSION_DETAILS"));
        look("summary's details");
    }
}

TEST_F(TownScreensTest, EachSitesRowOnTheMapNamesItsOwnSiteInEachLanguage) {
    std::vector<std::string> english;
    for (const std::string_view language : {"English", "German"}) {
        if (language != "English") Do("restart");
        Found(language, "Acme");
        Do("key press M\nwait 1.5");
        std::vector<std::string> names;
        for (const Ref<MapSiteItem> row : FindAll<MapSiteItem>(Inactive::Include))
            if (row->headerText) names.push_back(row->headerText->text());
        ASSERT_GE(names.size(), 20u) << "the lots, the contract sites and the landmarks, in " << language;
        std::ranges::sort(names);
        if (const auto twin = std::ranges::adjacent_find(names); twin != names.end())
            ADD_FAILURE() << "two rows read \"" << *twin << "\" in " << language;
        for (const std::string& name : names) EXPECT_FALSE(name.empty() || LooksLikeATerm(name)) << name;
        if (language == "English") english = names;
        else
            for (const std::string& name : names)
                EXPECT_FALSE(std::ranges::binary_search(english, name)) << name << " is not in " << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TownScreensFitTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::to_string(info.param.width); });

TEST_F(TownScreensTest, TooFewCoinsAreToldAndBuyNothing) {
    Found("English", "Kranwerk");
    Open("PauseButton");
    Open("Dealer");
    // Past the owned vehicles at the top, to the first that is on sale.
    Do("touch down 1 640 600\nwait 0.05\ntouch move 1 640 350\nwait 0.05\ntouch move 1 640 200\ntouch up 1 640 "
       "200\nwait 2");
    Ref<UIDealerItem> row;
    for (const VisibleWidget& widget : Widgets::ListVisible())
        if (widget.control && widget.path.ends_with("BuyButton") && widget.tapPoint && !row)
            row = widget.object->GetInParents<UIDealerItem>();
    ASSERT_TRUE(row);
    VehicleObject& model = *row->vehicleObject;
    Do(fmt::format("grant coins {}", model.coinPrice - 1 - Company().profileData.coins));
    hands.Tap(row->buyButton->object());
    game.Wait(1);

    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_EQ(Company().profileData.coins, model.coinPrice - 1);
    EXPECT_FALSE(Session().HasVehicle(model));
    Shot("not-enough-coins");
    hands.Tap("OK");
    game.Wait(1);
    EXPECT_FALSE(Shows("Not enough coins"));
}

TEST_F(TownScreensTest, AMissingVehicleIsToldAndStartsNothing) {
    Found("English", "Kranwerk");
    Plot& lot = GrantLot();
    OpenPanelFor(game, "Projects", lot);
    // The first project, the cabin, is poured by a mixer, which the starting fleet lacks.
    EXPECT_TRUE(Shows("Concrete Mixer"));
    EXPECT_TRUE(Shows("At the dealer")) << "the missing vehicle is named, and where to get it";
    const auto build = Hands::Find("Build");
    ASSERT_TRUE(build);
    EXPECT_FALSE(build->enabled);
    // A finger on it all the same.
    const Vec2 middle{build->rect.x + build->rect.width / 2, build->rect.y + build->rect.height / 2};
    Do(fmt::format("touch down 1 {0} {1}\nwait 0.1\ntouch up 1 {0} {1}", middle.x, middle.y));
    game.Wait(1);
    EXPECT_FALSE(lot.building) << "nothing is started";
    EXPECT_TRUE(Shows("Build")) << "the panel stays";

    // The way to the dealer shows the vehicle for sale, and leads back to the project.
    Open("At the dealer");
    EXPECT_TRUE(Shows("Vehicle Dealer"));
    EXPECT_TRUE(Shows("Concrete Mixer"));
    Open("Back");
    EXPECT_TRUE(Shows("Build"));
}

TEST_F(TownScreensTest, AFailedSaveIsToldAndTheCompanyStaysInTheTown) {
    Found("English", "Kranwerk");
    const auto before = Profiles::Instance().GetProfilesList().at(0)->lastSaveID;
    Files::ObserveChanges([](std::string_view name) { throw FileError("no room for " + std::string(name)); });
    Open("PauseButton");
    for (const std::string_view save : {"Save", "Save and leave"}) {
        Open(save);
        EXPECT_TRUE(Shows("The game could not be saved")) << save;
        Open("OK");
    }
    game.Wait(2);
    Files::ObserveChanges(nullptr);
    EXPECT_TRUE(IsInTown()) << "nothing was left unsaved";
    EXPECT_EQ(Company().userName, "Kranwerk");
    EXPECT_EQ(Profiles::Instance().GetProfilesList().at(0)->lastSaveID, before);
}

} // namespace
} // namespace bw::driver
