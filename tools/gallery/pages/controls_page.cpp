#include "content/screens/hud/driving_sets.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"
#include "game/hud/driving/machine_steering_switch.h"
#include "game/hud/driving/ui_steerings.h"

namespace bw::gallery {
namespace {

struct ControlsSheet {
    void (*build)(UISteerings& steerings);
    bool work; ///< Shows the work mode, for a machine that has one.
};

/// In the order of the pages' template arguments.
constexpr ControlsSheet kSheets[]{
    {screens::BuildBoxTruckControls, false},    {screens::BuildCraneControls, true},
    {screens::BuildSemiTractorControls, false}, {screens::BuildForkliftControls, false},
    {screens::BuildDumperControls, false},      {screens::BuildMixerControls, true},
    {screens::BuildPumpControls, true},         {screens::BuildLoaderControls, false},
};

} // namespace

void BuildControlsPage(Stage& stage, int sheet) {
    // The set alone over the yard, as a driven machine of its kind would show it.
    Object& root = Object::Create("Canvas").Hidden();
    screens::AddCanvas(root);
    UISteerings& steerings = screens::BuildSteerings({root, "Safearea"});
    kSheets[sheet].build(steerings);
    screens::BuildGeneralButtons({root, "GeneralButtons"});
    Object& set = *steerings.steerings.front().container;
    set.SetActive(true);
    root.SetActive(true);
    if (const Ref<MachineSteeringSwitch> modes = set.Get<MachineSteeringSwitch>(); modes && kSheets[sheet].work)
        modes->SelectItem(1);
    stage.Look({"hud", Stage::kCenter + Vec3{0, 4, -14}, Stage::kCenter + Vec3{0, 1, 0}});
}

} // namespace bw::gallery
