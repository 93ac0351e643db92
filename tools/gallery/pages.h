#pragma once

#include <span>
#include <string_view>

namespace bw::gallery {

class Stage;

/// A sheet of the gallery: a function that builds what it shows on a stage and says from where to look at it.
struct Page {
    std::string_view name; ///< Also the first part of its pictures' file names.
    std::string_view about;
    void (*build)(Stage& stage);
};

/// Every page, in the order in which they are drawn. A new page is one line here and one file in pages/.
std::span<const Page> Pages();

// The pages, one file each.
void BuildExcavatorPage(Stage& stage);
void BuildProjectsPage(Stage& stage);
void BuildProjectStagesPage(Stage& stage);
void BuildHeavyExcavatorPage(Stage& stage);
void BuildExcavatorsPage(Stage& stage);
void BuildPickupPage(Stage& stage);
void BuildFlatbedPage(Stage& stage);
void BuildMobileCranePage(Stage& stage);
void BuildBoxTruckPage(Stage& stage);
void BuildMixersPage(Stage& stage);
void BuildLoadersPage(Stage& stage);
void BuildDumpTruckPage(Stage& stage);
void BuildDumperPage(Stage& stage);
void BuildForkliftPage(Stage& stage);
void BuildSemiTractorPage(Stage& stage);
void BuildTrailersPage(Stage& stage);
void BuildProductsPage(Stage& stage);
void BuildPumpPage(Stage& stage);
void BuildKitPage(Stage& stage);
void BuildTownPage(Stage& stage);
void BuildLandmarksPage(Stage& stage);
void BuildContractsPage(Stage& stage);
/// The HUD's control set of one kind of machine, by its place in the page's own list.
void BuildControlsPage(Stage& stage, int sheet);
template <int Sheet>
void BuildControlsPage(Stage& stage) {
    BuildControlsPage(stage, Sheet);
}
void BuildTrafficPage(Stage& stage);
void BuildTowerCranePage(Stage& stage);
void BuildWorkshopPage(Stage& stage);
void BuildWorkshopPanelsPage(Stage& stage);

} // namespace bw::gallery
