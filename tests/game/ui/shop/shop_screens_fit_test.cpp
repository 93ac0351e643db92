// The shop's panels at the narrowest, the usual and the widest screens, in each language, filled with the shipped
// catalogue's longest texts.

#include "content/screens/kit/basics.h"
#include "content/screens/shop/dealer_layout.h"
#include "content/screens/shop/projects_layout.h"
#include "content/screens/shop/summary_layout.h"
#include "content/screens/store/store_screens.h"
#include "engine/platform/localization.h"
#include "engine/platform/screen.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/widgets.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/ui/store/ui_delivery_crane.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_purchase_confirm.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/projects/summary/summary_figures.h"
#include "game/ui/widgets/ui_text.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>

namespace bw {
namespace {

// One screen to lay the panels out on. The name appears only in failure messages, while the width
// and height go to Screen::SetSize; ExpectFits also reads the width, to decide whether touch sizes
// are measured.
struct ScreenSize {
    const char* name;
    int width, height;
};

// The height stays at 720, so the rounds differ by width alone: 960 / 720 is 4:3, 1280 / 720 is
// 16:9 and 1680 / 720 is 21:9.
constexpr ScreenSize kSizes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};
constexpr float kLeastTouchSide = 56; ///< Pixels at 1280 by 720.

// Tells a localization key that reached the screen from a real text. The whole string must match:
// capitals and digits in at least two parts joined by single underscores. "MISSION_DETAILS"
// matches; "Lot 12" does not, and neither does "EXP", which has no underscore. The expression is
// static because the check runs for each visible widget, and building a regex is slow.
bool LooksLikeATerm(const std::string& text) {
    static const std::regex term("[A-Z0-9]+(_[A-Z0-9]+)+");
    return std::regex_match(text, term);
}

// Each Show method builds one panel under a canvas of its own, fills it and lets frames pass;
// ExpectFits then judges whatever is visible. The methods don't clear the scene first, so two
// panels shown in one engine would be measured together. The test therefore restarts the engine
// before each call.
class ShopScreensFitTest : public EngineTest {
protected:
    ShopScreensFitTest() { LoadCatalogue(); }

    /// Every dealer vehicle's row, the first two as owned ones and the rest for sale, as the dealer fills them.
    void ShowDealer() {
        // The layout functions build bare widgets, so the texts that the game would set are set
        // here, already translated. The language must be chosen before this runs, as a later
        // change would not pass through these SetText calls again.
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        const screens::DealerPageParts page = screens::BuildDealerPageLayout(canvas);
        page.root.SetActive(true);
        int index = 0;
        for (const Ref<VehicleObject> vehicle : Resources::Load<VehiclesList>(VehiclesList::kPath)->dealerVehicles) {
            const screens::DealerRowParts row =
                screens::BuildDealerRowLayout(page.list.content->object().Child(vehicle->name));
            row.name->SetText(Localization::TranslateName("VEHICLE_", vehicle->vehicleName));
            row.shortDescription->SetText(Localization::TranslateName("VEHICLE_", vehicle->vehicleName, "_DESCRIPTION"));
            row.price->SetText(vehicle->coinPriceText);
            // No image is given to the picture here, so it is switched off.
            row.picture->SetEnabled(false);
            // Vehicles 0 and 1 show the owned mark and the others the buy button, never both in
            // one row, so a single pass measures both forms of the row. The counter moves on for
            // each vehicle, owned or not.
            const bool owned = index++ < 2;
            row.owned->SetActive(owned);
            row.buy->object().SetActive(!owned);
            for (const VehicleObject::SpecsData& spec : vehicle->specs) {
                // BuildSpecLineLayout hands its two texts back through these references, so they
                // are empty until it returns.
                Ref<Text> name, value;
                screens::BuildSpecLineLayout(row.specs->Child(spec.specName), name, value);
                name->SetText(Localization::TranslateName("SPEC_", spec.specName) + ":");
                value->SetText(spec.specValue);
            }
        }
        // Frames pass before the caller reads the widgets' rectangles.
        Tick(3);
    }

    /// The project with the most phases, its stages shown and every category that a job may need listed.
    void ShowProjects() {
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        const screens::ProjectsPageParts page = screens::BuildProjectsPageLayout(canvas);
        page.root->SetActive(true);
        page.lotName->SetText("Lot 12");
        page.lotSize->SetText("1936 sq m");
        const RefList<BuildingProject>& projects =
            Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath)->list;
        // A row for each project in the catalogue, so the longest mission name of the current
        // language is among those measured.
        for (const Ref<BuildingProject> project : projects) {
            const screens::ProjectRowParts row = screens::BuildProjectRowLayout(page.projects->object().Child(project->name));
            row.name->SetText(Localization::TranslateName("BUILDING_PROJECT_", project->name, "_MISSION_NAME"));
            row.icon->SetEnabled(false);
        }
        // max_element returns an iterator: the first star gives the Ref, the second the project.
        // The list must not be empty, and of several projects with equally many phases the first
        // is taken.
        const BuildingProject& longest = **std::ranges::max_element(
            projects, {}, [](const Ref<BuildingProject>& project) { return project->phases.size(); });
        page.projectName->SetText(Localization::TranslateName("BUILDING_PROJECT_", longest.name, "_MISSION_NAME"));
        page.projectDescription->SetText(
            Localization::TranslateName("BUILDING_PROJECT_", longest.name, "_SHORT_DESCRIPTION"));
        page.predictedValue->SetText("12 500");
        int number = 0;
        for (const Ref<ConstructionPhase> phase : longest.phases) {
            Ref<Text> shownNumber, name;
            Ref<WidgetRect> tasks;
            screens::BuildStageRowLayout(page.stages.content->Child(phase->name), shownNumber, name, tasks);
            // Raised before it is shown, so the stages count from 1.
            shownNumber->SetText(std::to_string(++number));
            name->SetText(Localization::TranslateName("PHASE_", phase->name));
        }
        // No rows are built for the vehicle and product lists here, so their contents are hidden
        // before anything is measured.
        page.vehicles.content->SetActive(false);
        page.products.content->SetActive(false);
        Tick(3);
    }

    /// A summary with a line for each kind of pay and figure.
    void ShowSummary(bool detailsPage) {
        // Both pages are filled whichever one is asked for; the flag only picks which of the two
        // is switched on. A text added to one page can thus be set here without a branch.
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        const screens::SummaryParts parts = screens::BuildSummaryLayout(canvas);
        (detailsPage ? parts.details : parts.content)->SetActive(true);
        parts.icon->SetEnabled(false);
        parts.iconDetails->SetEnabled(false);
        parts.sell->object().SetActive(false); // as the summary keeps it
        // The note for a building without pay would not stand beside real pay lines, and the stats
        // below do have income.
        parts.emptyPay->SetActive(false);
        parts.name->SetText(Localization::TranslateName("BUILDING_PROJECT_", "ApartmentBlock", "_PROJECT_NAME"));
        parts.description->SetText(
            Localization::TranslateName("BUILDING_PROJECT_", "ApartmentBlock", "_SHORT_DESCRIPTION"));
        parts.nameDetails->SetText(
            Localization::TranslateName("BUILDING_PROJECT_", "ApartmentBlock", "_MISSION_NAME") + ": " +
            Localization::Translate("MISSION_DETAILS"));
        // Made-up figures that give PayLines and StatsLines something to report: two task payments
        // and a bonus, soil and cement amounts, time, a delivery and a purchase. The game's own
        // functions turn them into labels and values, so their wording is measured too.
        BuildingStats stats;
        stats.tasksIncome = {{"TowerCraneKit", 12000}, {"StagedSteelKit", 900}, {"Construction Bonus", 500}};
        stats.dirtDug = 148250;
        stats.cementUsed = 13200;
        stats.dirtRolled = 2500;
        stats.timeSpent = 360000;
        stats.productsDelivered = {{"Roof Tiles", 400}};
        stats.moneySpent = {{"Roof Beams", 3000}};
        // Lays out one label and value pair for each line, in the order given.
        const auto addLines = [](Object& list, const std::vector<SummaryLine>& lines) {
            for (const SummaryLine& line : lines) {
                Ref<Text> label, value;
                screens::BuildSummaryLineLayout(list.Child("Line"), label, value);
                label->SetText(line.label);
                value->SetText(line.value);
            }
        };
        addLines(*parts.payList, PayLines(stats));
        addLines(*parts.statsList, StatsLines(stats));
        for (const Ref<UIText> total : {parts.pay, parts.payDetails}) total->SetText("1 234 567");
        for (const Ref<UIText> experience : {parts.experience, parts.experienceDetails})
            experience->SetText("12345 " + Localization::Translate("EXP"));
        parts.level->SetText("42 lvl");
        // The largest value of a 32-bit signed integer, so no greater coin count can be shown by
        // one.
        parts.coins->SetText("2 147 483 647");
        Tick(3);
    }

    /// The store at the chosen entry, for a company that holds a stack of every product at the warehouse.
    UIStore& ShowStore(int entry) {
        // The profile must exist before coins and products are put into it, and both are in place
        // before the store is built and shown. Entry 0 is used for the store and entry 3 for the
        // company's own stock.
        GameController& session = Object::Create("Session").Add<GameController>();
        session.currentProfile = std::make_shared<Profile>();
        // Ten digits make a wide text, and the number still fits a 32-bit int, whose limit is
        // 2,147,483,647.
        session.currentProfile->profileData.coins = 2'000'000'000;
        for (const Ref<Product> product : Resources::LoadAll<Product>("Products/"))
            session.currentProfile->products.push_back(
                std::make_shared<ProductData>(product, 9999, ProductData::ProductLocation::WAREHOUSE));
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        UIStore& store = screens::BuildStore(canvas, Resources::Load<StoresList>(StoresList::kPath));
        // Chosen while the store is not yet switched on by this method, so it opens at that entry.
        store.selectedStoreIndex = entry;
        store.object().SetActive(true);
        Tick(3);
        return store;
    }

    void ShowDelivery() {
        // Needs the session and stock that ShowStore makes: the first of those records, 9999 units
        // at the warehouse, is the stack to deliver.
        UIStore& store = ShowStore(0);
        store.ShowDeliverPanel(Profile::Current()->products.front());
        Tick(3);
    }

    void ShowCraneDelivery() {
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        // Unlike the store, this panel is shown without a session or profile. Build is called by
        // hand before the panel is switched on.
        UIDeliveryCrane& panel = screens::BuildCraneDelivery(canvas);
        panel.Build();
        panel.object().SetActive(true);
        Tick(3);
    }

    void ShowPurchaseNotices() {
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        UIPurchaseConfirm& notice = screens::BuildPurchaseConfirm(canvas);
        // A frame passes between building the notice and raising the events it has to answer.
        Tick();
        const RefList<Product> products = Resources::LoadAll<Product>("Products/");
        // The longest name is sought in the current language, so the product can differ from round
        // to round. Length here is the string's size, not its drawn width.
        Product& longest = **std::ranges::max_element(products, {}, [](Ref<Product> p) {
            return Localization::TranslateName("STORE_PRODUCT_", p->productName).size();
        });
        EventsManager::ProductSpawned(longest, "Products Store");
        EventsManager::NoSpaceInStore(longest, "Sawmill");
        Tick(2);
        // Without this check a notice that failed to appear would leave nothing to measure, and
        // the round could pass on the other one alone.
        EXPECT_TRUE(notice.spawnContainer->activeSelf() && notice.noSpaceCotainer->activeSelf());
    }

    // Uses EXPECT rather than ASSERT throughout, so one round reports each widget that fails
    // instead of stopping at the first. The message names the panel, the screen and the language,
    // as in "the dealer at 4:3 in" and the language's name.
    void ExpectFits(std::string_view screen, const ScreenSize& size) {
        const std::string where = fmt::format("{} at {} in {}", screen, size.name, Localization::CurrentLanguage());
        int controls = 0;
        for (const VisibleWidget& widget : Widgets::ListVisible()) {
            EXPECT_FALSE(widget.offScreen) << widget.path << " leaves the screen on " << where;
            EXPECT_FALSE(widget.cut) << widget.path << " is cut on " << where;
            EXPECT_FALSE(LooksLikeATerm(widget.text)) << widget.path << " shows " << widget.text << " on " << where;
            // Plain texts and images are done here; what follows concerns things that can be
            // pressed.
            if (!widget.control) continue;
            ++controls;
            // The least side is given for 1280 by 720, so other widths are not held to it, and
            // disabled controls are exempt. The shorter side counts: a button of 200 by 50 fails,
            // one of 56 by 56 passes.
            if (size.width == 1280 && widget.enabled) {
                EXPECT_GE(std::min(widget.rect.width, widget.rect.height), kLeastTouchSide) << widget.path << " on " << where;
            }
        }
        // An empty screen would pass the loop without a single check, so at least one control must
        // be visible.
        EXPECT_GT(controls, 0) << where << " has nothing to work";
        // Catches lookups that found no text, including keys without an underscore, which
        // LooksLikeATerm lets through.
        EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty()) << where;
    }
};

// Nine panels on three screens make 27 rounds for each language, each in a fresh engine so that
// nothing from the last panel is measured with the next.
TEST_F(ShopScreensFitTest, EveryPanelFitsEveryScreenInEveryLanguage) {
    const std::pair<std::string_view, std::function<void()>> panels[] = {
        {"the dealer", [this] { ShowDealer(); }},
        {"the projects", [this] { ShowProjects(); }},
        {"the summary", [this] { ShowSummary(false); }},
        {"the summary's details", [this] { ShowSummary(true); }},
        {"the store", [this] { ShowStore(0); }},
        {"the company's stock", [this] { ShowStore(3); }},
        {"the delivery panel", [this] { ShowDelivery(); }},
        {"the crane's delivery", [this] { ShowCraneDelivery(); }},
        {"the purchase notices", [this] { ShowPurchaseNotices(); }},
    };
    // A copy: each round starts a new engine, and with it new tables of texts, which a reference would outlive.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<std::string> languages = Localization::Languages();
    for (const auto& [panel, show] : panels)
        for (const std::string& language : languages)
            for (const ScreenSize& size : kSizes) {
                // The order matters: the restart drops the loaded catalogue, so it is loaded
                // again, and language and size are set before the panel is built, because its
                // texts are translated while it is being filled.
                Restart();
                LoadCatalogue();
                Localization::SetLanguage(language);
                Screen::SetSize(size.width, size.height);
                show();
                ExpectFits(panel, size);
            }
}

} // namespace
} // namespace bw
