#include "content/fleet/excavators/excavators.h"

#include "content/fleet/excavators/machine_frame.h"
#include "content/fleet/fleet_templates.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/excavator/dimensions.h"
#include "content/models/excavator/heavy_excavator.h"
#include "content/models/machine/cabs.h"
#include "content/screens/tutorial/tutorial_world.h"

namespace bw::fleet {
namespace {

namespace model = models::excavator;

constexpr float k = model::kHeavyScale;
/// The seated driver's, from the middle of the cab's floor: the view is his, not a point ahead of his face.
constexpr Vec3 kSeatedEyes = models::OperatorCab{.size = model::kCabSize}.seat() + models::kDriverEyes;

constexpr MachineFrame kCompact{
    .tuning = "compact",
    .bucketTool = "CompactExcavatorBucket",
    .scale = 1,
    .track = model::kTrack,
    .gauge = model::kTrackGauge,
    .upperSize = {1.44f, 1.9f, 1.6f},
    .upperCenter = {0, 0.95f, -0.05f},
    .boomSize = {0.2f, 0.5f, 2.3f},
    .armSize = {0.17f, 1.4f, 0.3f},
    .eyes = model::kCabCenter + kSeatedEyes,
};

constexpr MachineFrame kHeavy{
    .tuning = "heavy",
    .bucketTool = "HeavyExcavatorBucket",
    .scale = k,
    .track = {model::kTrack.length * k, model::kTrack.height* k, model::kTrack.width* k},
    .gauge = model::kTrackGauge * k,
    .upperSize = Vec3{1.44f, 1.0f, 1.6f} * k + Vec3{0, 1.3f, 0},
    .upperCenter = {0, (1.0f * k + 1.3f) / 2, -0.05f * k},
    .boomSize = Vec3{0.2f, 0.5f, 2.3f} * k * model::kHeavyBoomStretch,
    .armSize = Vec3{0.17f, 1.4f, 0.3f} * k * model::kHeavyBoomStretch,
    // The big cab stands further forward and a tenth larger.
    .eyes = Vec3{model::kCabCenter.x * k - 0.1f, model::kDeck* k, model::kCabCenter.z* k + 0.55f} +
            kSeatedEyes * 1.1f,
};

void BuildCompactMachine(Object& root) {
    model::BuildCompactExcavator(root);
    MakeExcavatorMachine(root, kCompact);
    // The tutorial's area at the first pit hears the starting excavator by this box.
    // In the machine's space, whose pivot stands above the bottom of the tracks.
    screens::AddTutorialCollider(root, kCompact.upperSize, kCompact.upperCenter + kModelOffset);
}

void BuildHeavyMachine(Object& root) {
    model::BuildHeavyExcavator(root);
    MakeExcavatorMachine(root, kHeavy);
}

constexpr std::string_view kCompactName = "CompactExcavator", kHeavyName = "HeavyExcavator";

} // namespace

Template CompactExcavatorMachine() { return {std::string(kCompactName), BuildCompactMachine}; }
Template HeavyExcavatorMachine() { return {std::string(kHeavyName), BuildHeavyMachine}; }

void RegisterExcavators() {
    const struct {
        std::string_view name;
        Template::Builder machine, model;
    } entries[]{
        {kCompactName, BuildCompactMachine, model::BuildCompactExcavator},
        {kHeavyName, BuildHeavyMachine, model::BuildHeavyExcavator},
    };
    for (const auto& entry : entries) RegisterVehicle(entry.name, entry.machine, entry.model);
}

} // namespace bw::fleet
