/*
 * Holds the table that ties a page's name and description to the function that builds it. The
 * gallery walks it in order to draw everything, or searches it by name for a single page. Nothing
 * is built here: an entry is only a pointer, called later with a stage that is ready to be filled.
 */
#include "gallery/pages.h"

namespace bw::gallery {

// The span refers to the table itself and copies nothing, so callers may keep it, and the names in
// it, for the whole run.
std::span<const Page> Pages() {
    // The order here is the order of drawing and of the names listed when an unknown page is asked
    // for. Changing a name also changes the file names of that page's pictures. The controls pages
    // share one builder: an entry can hold only a function that takes a stage, so the sheet's
    // number is fixed as a template argument. That number is an index into `kSheets` in
    // controls_page.cpp and is not checked, so it must stay from 0 to 7 and both lists must change
    // together. `BuildControlsPage<1>`, for example, picks the second sheet, the crane's, which is
    // shown in its work mode.
    static constexpr Page kPages[]{
        {"excavator", "The compact excavator from all round, in sun and shadow", BuildExcavatorPage},
        {"heavy-excavator", "The heavy excavator from all round, in sun and shadow", BuildHeavyExcavatorPage},
        {"excavators", "The heavy and the compact excavator side by side", BuildExcavatorsPage},
        {"pickup", "The pickup truck from all round, in sun and shadow", BuildPickupPage},
        {"flatbed", "The flatbed truck from all round, in sun and shadow", BuildFlatbedPage},
        {"crane", "The mobile crane from all round, in sun and shadow", BuildMobileCranePage},
        {"boxtruck", "The box truck shut and open, from all round", BuildBoxTruckPage},
        {"mixers", "The concrete mixer, and the big one with its chute out, from all round", BuildMixersPage},
        {"loaders", "The wheel loader lowered and raised, and the road roller, from all round", BuildLoadersPage},
        {"dumptruck", "The dump truck lowered and tipping, from all round", BuildDumpTruckPage},
        {"semitractor", "The semi-tractor from all round, in sun and shadow", BuildSemiTractorPage},
        {"trailers", "The flatbed and the lowbed trailer behind their tractors", BuildTrailersPage},
        {"forklift", "The forklift with its forks down, and lifting a pallet", BuildForkliftPage},
        {"dumper", "The articulated dumper straight and turning with its tub up", BuildDumperPage},
        {"products", "The building materials as the yards lay them out", BuildProductsPage},
        {"loaders", "The wheel loader lowered and raised, the road roller and the breaker, from all round", BuildLoadersPage},
        {"pump", "The concrete pump folded for the road and at work, from all round", BuildPumpPage},
        {"kit", "The shared machine parts side by side", BuildKitPage},
        {"town", "The town from its base, its yards and its roads", BuildTownPage},
        {"landmarks", "The finished landmarks: bus station, church, pipes and sports ground", BuildLandmarksPage},
        {"contracts", "What the contracts leave behind, a site board and the sports ground before work", BuildContractsPage},
        {"controls-boxtruck", "The box truck's controls", BuildControlsPage<0>},
        {"controls-crane", "The mobile crane's controls at work", BuildControlsPage<1>},
        {"controls-semitractor", "The semi-tractor's controls", BuildControlsPage<2>},
        {"controls-forklift", "The forklift's controls", BuildControlsPage<3>},
        {"controls-dumper", "The dumper's controls", BuildControlsPage<4>},
        {"controls-mixer", "The concrete mixer's controls at work", BuildControlsPage<5>},
        {"controls-pump", "The concrete pump's controls at work", BuildControlsPage<6>},
        {"controls-loader", "The loader's controls", BuildControlsPage<7>},
        {"traffic", "The town's four cars in a row, in the traffic's colours", BuildTrafficPage},
        {"projects", "The six lot projects finished, from all round", BuildProjectsPage},
        {"project-stages", "The cabin, the family house and the warehouse as their steps leave them",
         BuildProjectStagesPage},
        {"tower-crane", "The tower crane erected, its head, and its parts as they are delivered", BuildTowerCranePage},
        {"workshop", "The developers' cheats and the older map", BuildWorkshopPage},
        {"workshop-panels", "The developers' older panels", BuildWorkshopPanelsPage},
    };
    // Returning a view of a local is sound only because the table is static; an automatic array
    // would be gone by the time the caller read it.
    return kPages;
}

} // namespace bw::gallery
