/*
 * Prepares the ground for the save tests: a data folder, a small catalogue registered by path, and
 * a sample company whose records refer to that catalogue. The constructor and StartAgain both
 * choose the folder and then fill the catalogue. SampleCompany afterwards loads its vehicle,
 * product, plots, project and task by the same paths, so a path used there has to be registered in
 * AddCatalogue as well.
 */
#include "save_fixture.h"

#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"

#include <cctype>
#include <filesystem>

namespace bw {
namespace {

void AddCatalogue() {
    Resources::Add<VehicleObject>("Vehicles/Digger").coinPrice = 30000;
    Resources::Add<VehicleObject>("Vehicles/Mixer").coinPrice = 45000;
    Resources::Add<Product>("Products/Bricks");
    Resources::Add<Product>("Products/Cement");
    Resources::Add<PlotObject>("Plots/Lot1");
    Resources::Add<PlotObject>("Plots/Special/Tower");
    Resources::Add<BuildingProject>("BuildingProjects/House");
    Resources::Add<BuildingProject>("BuildingProjects/Special/TowerBase");
    Resources::Add<QuestProject>("QuestProjects/Shed");
    Resources::Add<ConstructionTask>("ConstructionTasks/Building/Dig");
    Resources::Add<ConstructionTask>("ConstructionTasks/Delivery/BringBricks");
}

} // namespace

// Collects the hex digits first and pairs them afterwards, so spaces and other characters may
// stand anywhere: "7E 00 1C" becomes 7E001C and yields 0x7E, 0x00, 0x1C.
Bytes Hex(std::string_view pairs) {
    Bytes bytes;
    std::string digits;
    // The cast matters because isxdigit has undefined behaviour for a negative char.
    for (char c : pairs)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    // The bound i + 1 drops a lone digit at the end instead of reading half a pair.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(std::uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

SaveTest::SaveTest() {
    Files::SetFolder(dataDir.path());
    AddCatalogue();
}

// An empty subfolder goes back to the root data folder and the saves already there. A named one is
// created when needed, and one that exists is accepted, so a test can return to it.
void SaveTest::StartAgain(const std::string& subfolder) {
    Restart();
    const std::string folder = subfolder.empty() ? dataDir.path() : dataDir.path() + "/" + subfolder;
    std::filesystem::create_directories(folder);
    Files::SetFolder(folder);
    AddCatalogue();
}

// Only builds the company in memory; saving it is left to the caller, and profileID and lastSaveID
// are not set here.
std::shared_ptr<Profile> SampleCompany(int coins) {
    auto company = std::make_shared<Profile>();
    company->userName = "Ada";
    company->companyName = "Ada Earthworks";
    company->userAvatar = "avatar_3";
    company->gender = Profile::UserGender::FEMALE;

    ProfileData& data = company->profileData;
    data.coins = coins;
    data.constructionsStarted = 2;
    data.skillDigging = 120;
    data.unlockedDistricts = {"Harbour"};
    data.shownTutorials["Digging"] = true;
    data.traveledKm = 12.5f;
    data.playtime = 3600;

    VehicleData digger(Resources::Load<VehicleObject>("Vehicles/Digger"));
    digger.position = {4100, 12, 2000};
    digger.rotation = Quat::Yaw(90);
    digger.variables["boom"] = "0.25";
    digger.isOccupied = true;
    digger.exp = 40;
    company->vehicles.push_back(digger);

    auto bricks = std::make_shared<ProductData>(Resources::Load<Product>("Products/Bricks"), 24,
                                                ProductData::ProductLocation::ON_MAP);
    bricks->position = {4200, 10, 2100};
    bricks->plotObject = Resources::Load<PlotObject>("Plots/Special/Tower");
    company->products.push_back(bricks);

    PlotData site(Resources::Load<PlotObject>("Plots/Lot1"));
    site.owned = true;
    site.project = Resources::Load<BuildingProject>("BuildingProjects/House");
    site.currentTask = Resources::Load<ConstructionTask>("ConstructionTasks/Delivery/BringBricks");
    site.currentTaskQueue = 3;
    site.groundVerts = {0.5f, -1.25f, 2};
    // One entry in each of the three lists: Wall2, its position and its rotation.
    site.unsnapped = {"Wall2"};
    site.unsnappedPos = {{1, 2, 3}};
    site.unsnappedRot = {Quat::Yaw(45)};
    site.bricksDict[2] = 17;
    site.amountToRoll = 400;
    site.stats.productsDelivered["Bricks"] = 24;
    site.resetDate = 1;
    company->plots.push_back(site);
    // A second plot with nothing set but its catalogue entry, next to the busy site. It is the
    // plot that the bricks above refer to.
    company->plots.push_back(PlotData(Resources::Load<PlotObject>("Plots/Special/Tower")));

    PlacedObjectData tool;
    tool.position = {4000, 10, 1900};
    tool.variables["attached"] = "1";
    company->tools.push_back(tool);
    return company;
}

} // namespace bw
