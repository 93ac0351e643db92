// The situations that a soak begins from. Each is set up by the driver's shortcuts, as the playthroughs are, so that
// the random input meets every kind of work within its first minutes rather than only the town.
#include "driver/shortcuts.h"
#include "driver/soak/soak.h"
#include "driver/world.h"
#include "engine/scene/scenes.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/scene_names.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace bw::driver::soak {
namespace {

constexpr std::string_view kCompany = "Soak";
constexpr std::string_view kLot = "Lot1";

/// Puts the company's machine of that model at the tracked site's edge, and drives it.
void BringToSite(Driver& driver, std::string_view model) {
    shortcuts::Drive(driver, model);
    const Vec3 site = TrackedSite().transform().position();
    shortcuts::PlaceAt(driver, site.x, site.z - 30, 0);
}

std::string_view CurrentStep() {
    const Ref<Building> building = TrackedSite().building;
    if (!building || !building->currentTask || !building->currentTask->taskAsset) return {};
    return building->currentTask->taskAsset->taskName;
}

/// Begins the project on the lot with every machine at hand, and skips its steps until the named one.
void BeginAt(Driver& driver, std::string_view project, std::string_view step) {
    shortcuts::NewCompany(driver, kCompany);
    shortcuts::GrantFleet(driver);
    shortcuts::Begin(driver, kLot, project);
    while (CurrentStep() != step) {
        if (CurrentStep().empty()) throw CommandError(fmt::format("{} has no step {}", project, step));
        shortcuts::Skip(driver);
    }
}

void Title(Driver& driver) {
    driver.Await("the menu", [] { return Scenes::Find(SceneNames::kMenu) && !Scenes::IsLoading(); });
}

void Town(Driver& driver) { shortcuts::NewCompany(driver, kCompany); }

void Dig(Driver& driver) {
    BeginAt(driver, "DigOnly", "Digging");
    BringToSite(driver, "CompactExcavator");
}

void Slab(Driver& driver) {
    BeginAt(driver, "TimberCabin", "Slab");
    BringToSite(driver, "ConcreteMixer");
}

void Crane(Driver& driver) {
    BeginAt(driver, "Workshop", "SteelKit");
    BringToSite(driver, "MobileCrane");
}

void Delivery(Driver& driver) {
    BeginAt(driver, "TimberCabin", "SawmillDelivery");
    shortcuts::Drive(driver, "Pickup");
}

void Menus(Driver& driver) {
    shortcuts::NewCompany(driver, kCompany);
    driver.hands.TapWhenReady("PauseButton");
}

constexpr Start kStarts[] = {
    {"title", Title}, {"town", Town},         {"dig", Dig},     {"slab", Slab},
    {"crane", Crane}, {"delivery", Delivery}, {"menus", Menus},
};

} // namespace

std::span<const Start> Starts() { return kStarts; }

const Start& StartNamed(std::string_view name) {
    for (const Start& start : kStarts)
        if (start.name == name) return start;
    std::vector<std::string_view> names;
    for (const Start& start : kStarts) names.push_back(start.name);
    throw CommandError(fmt::format("there is no start \"{}\"; there are {}", name, fmt::join(names, ", ")));
}

} // namespace bw::driver::soak
