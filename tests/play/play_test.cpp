/*
 * Runs the whole game under a driver for the play tests and turns text commands into steps that
 * either succeed or throw. The fixture owns a temporary data folder and the running driver, and
 * the helpers act on that one game through Do or read what it shows. Failures are counted from
 * construction to destruction, so a callback that fails between two checks still fails the test.
 */
#include "play/play_test.h"

#include "driver/commands.h"
#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/find.h"
#include "engine/widgets/widgets.h"
#include "game/construction/sites/special_building.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/sites/quest_area.h"
#include "game/session/game_controller.h"
#include "game/machines/loose/dragable_product.h"

#include <algorithm>
#include <cstdlib>

namespace bw::driver {
namespace {

Driver::Settings In(const TempFolder& folder, Driver::Settings settings) {
    settings.dataDir = folder.path();
    // As the driver's `--verbose`: what the operator is doing, to follow a play that stops.
    if (std::getenv("BRACKWOLD_VERBOSE")) Log::SetThreshold(Log::Level::Debug);
    // As the driver's `--digest`: a digest of every body's pose each so many ticks, to find where two runs part.
    if (const char* every = std::getenv("BRACKWOLD_DIGEST")) {
        // Text that is not a number reads as 0 here, while the bodies switch below goes by the
        // variable's presence, whatever its value.
        settings.digestEvery = std::atoi(every);
        settings.digestBodies = std::getenv("BRACKWOLD_DIGEST_BODIES") != nullptr;
        Log::SetThreshold(Log::Level::Debug);
    }
    return settings;
}

} // namespace

// The members initialise in the order the header declares them: the folder must exist before the
// driver starts in it, and the driver before the references bind. Taking errors() off the count
// makes start-up errors fail the test too: a count of 5 with 2 errors gives a baseline of 3.
PlayTest::PlayTest(Driver::Settings settings)
    : game(running.emplace(In(dataDir, std::move(settings)))), hands(game.hands),
      failuresBefore_(Failures::Count() - game.errors()) {}

PlayTest::~PlayTest() {
    // Shutting the game down first lets failures during its teardown count, and happens while the
    // data folder still exists.
    running.reset();
    EXPECT_EQ(Failures::Count(), failuresBefore_) << "The last failed callback: " << Failures::Last();
}

std::string PlayTest::Do(std::string_view commands) {
    Answer answer;
    for (const std::string& line : Split(commands, '\n')) {
        if (Trim(line).empty()) continue;
        answer = Execute(game, line);
        // The throw leaves the remaining lines unrun.
        if (!answer.ok) throw CommandError(fmt::format("{}: {}", Trim(line), answer.json));
    }
    return answer.json;
}

bool PlayTest::ScrollUntilShown(std::string_view text) {
    // The text is checked before each drag, so a list that already shows it stays put. Each drag
    // moves 200 up in two steps, and twelve are the limit.
    for (int drag = 0; drag < 12 && !Shows(text); ++drag)
        Do("touch down 1 940 560\nwait 0.1\ntouch move 1 940 460\nwait 0.1\ntouch move 1 940 360\nwait 0.1\n"
           "touch up 1 940 360\nwait 0.5");
    return Shows(text);
}

void PlayTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("BRACKWOLD_SHOTS")) game.Screenshot(fmt::format("{}/{}.png", folder, name));
}

void PlayTest::ShotFromAbove(const OnMapArea& site, std::string_view name) {
    const Vec3 at = site.transform().position();
    // 34 up and 44 back along z is a slope of about 37.7 degrees, so a pitch of 38 centres the
    // site.
    Do(fmt::format("view {} {} {} 180 38", at.x, at.y + 34, at.z + 44));
    Shot(name);
    Do("view game");
}

bool PlayTest::Shows(std::string_view text) {
    const std::vector<VisibleWidget> shown = Widgets::ListVisible();
    return std::ranges::any_of(shown, [&](const VisibleWidget& widget) { return widget.text == text; });
}

Ref<SpecialBuilding> PlayTest::BusStation() { return SiteNamed<SpecialBuilding>("BusStation"); }

void PlayTest::ClaimSite(OnMapArea& site, std::string_view contract) {
    // For a site of another kind the contract name is ignored.
    if (auto* offers = dynamic_cast<QuestArea*>(&site)) {
        const Ref<QuestProject> wanted = Folders::Find<QuestProject>(contract, Folders::kQuestProjects);
        // A failed ASSERT returns from this method only; the calling test runs on.
        ASSERT_TRUE(wanted) << "no contract " << contract;
        ASSERT_EQ(wanted->size, offers->size) << "a site offers only contracts of its size";
        offers->currentProject = wanted;
    }
    site.Claim();
    Session().SelectConstruction(&site);
    Do("wait 4");
    ASSERT_TRUE(site.owned && site.building) << "the job is taken and its building stands";
}

RefList<DragableProduct> PlayTest::SuppliesOf(const OnMapArea& site) {
    RefList<DragableProduct> supplies;
    for (const Ref<DragableProduct> piece : FindAll<DragableProduct>())
        if (piece->plotObj == site.plotObj) supplies.push_back(piece);
    return supplies;
}

} // namespace bw::driver
