// What a save costs with a dozen sites under construction: encoding the six files, and the whole save with its
// commit and backup.
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/storage/profile_files.h"
#include "game/session/storage/profiles.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace bw {
namespace {

// These sizes set how much there is to encode: 4096 + 1024 + 1024 ground and concrete values a
// site come to 73,728 over the twelve sites.
constexpr int kRunningSites = 12;
constexpr int kGroundVerts = 4096; ///< A site's pit.
constexpr int kConcreteVerts = 1024;
constexpr int kElements = 60; ///< Walls and roof parts of one building.
constexpr int kVehicles = 30;
constexpr int kProductStacks = 100;

// Fills a plot's data directly, with no scene or running game behind it. The index goes into the
// plot's resource name, so it must differ for each site. The project is looked up by name, so
// BusyCompany has to register it first.
PlotData RunningSite(int index) {
    PlotData site(&Resources::Add<PlotObject>(fmt::format("Plots/Lot{}", index)));
    site.owned = true;
    site.project = Resources::Load<BuildingProject>("BuildingProjects/House");
    site.groundVerts.assign(kGroundVerts, 1.25f);
    site.concreteVerts.assign(kConcreteVerts, 0.5f);
    site.bulldozingGroundVerts.assign(kConcreteVerts, 0.25f);
    for (int element = 0; element < kElements; ++element) {
        site.snappable.push_back(fmt::format("Wall{}", element));
        site.visibleWalls.push_back(fmt::format("Target{}", element));
    }
    // The three lists run in parallel: entry n of each describes the same loose part, so they must
    // grow together.
    for (int loose = 0; loose < 10; ++loose) {
        site.unsnapped.push_back(fmt::format("Roof{}", loose));
        site.unsnappedPos.push_back({4500, 10, float(2000 + loose)});
        site.unsnappedRot.push_back(Quat::Yaw(float(loose)));
    }
    // Keys and values are single bytes, so the count has to stay below 256 for the entries to
    // remain distinct.
    for (int wall = 0; wall < 40; ++wall) site.bricksDict[std::uint8_t(wall)] = std::uint8_t(wall);
    site.stats.productsDelivered["Bricks"] = 400;
    site.stats.tasksIncome["Digging"] = 5000;
    return site;
}

// Builds the company in memory that both benchmarks save. They call it once, before the loop, so
// making the data is not part of the measured time.
std::shared_ptr<Profile> BusyCompany() {
    // Must come before the RunningSite calls below, which load this project by the same name.
    Resources::Add<BuildingProject>("BuildingProjects/House");
    const Ref<VehicleObject> digger = &Resources::Add<VehicleObject>("Vehicles/Digger");
    const Ref<Product> bricks = &Resources::Add<Product>("Products/Bricks");

    auto company = std::make_shared<Profile>();
    company->userName = "Ada";
    company->profileData.unlockedDistricts = {"Harbour", "Hills"};
    for (int i = 0; i < kRunningSites; ++i) company->plots.push_back(RunningSite(i));
    for (int i = 0; i < kVehicles; ++i) {
        VehicleData vehicle(digger);
        vehicle.position = {4500, 10, 2500};
        // Five text variables a vehicle make 150 small strings over the thirty vehicles, a load of
        // many short entries beside the long vertex arrays.
        for (const char* part : {"boom", "arm", "bucket", "cabin", "fuel"}) vehicle.variables[part] = "12.5";
        company->vehicles.push_back(vehicle);
    }
    // Each stack is an object of its own holding 20, though all of them refer to the same product.
    for (int i = 0; i < kProductStacks; ++i)
        company->products.push_back(std::make_shared<ProductData>(bricks, 20, ProductData::ProductLocation::ON_MAP));
    company->tools.resize(10);
    return company;
}

// Times only the encoding in memory; nothing is handed to Profiles or written by this loop.
void EncodeSaveOfADozenSites(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    const auto company = BusyCompany();
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto files = ProfileFiles::Encode(*company);
        // Starting again from zero keeps the counter at the size of one save, not the sum over all
        // iterations.
        bytes = 0;
        for (const Bytes& file : files) bytes += file.size();
        // Marks the total as used, so the optimizer can't drop the work that leads to it.
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(EncodeSaveOfADozenSites)->Unit(benchmark::kMillisecond);

// Times the whole SaveProfile call. The same company is saved again each time, so from the second
// iteration on a save meets what the one before it left in the folder.
void SaveADozenSitesWithBackup(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    // Points the file layer at the temporary folder before the first save.
    Files::SetFolder(dataDir.path());
    const auto company = BusyCompany();
    for ([[maybe_unused]] auto _ : state)
        if (!Profiles::Instance().SaveProfile(company)) state.SkipWithError("the save failed");
}
BENCHMARK(SaveADozenSitesWithBackup)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bw
