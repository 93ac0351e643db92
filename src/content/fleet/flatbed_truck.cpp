/*
 * Builds the flatbed truck: its model, its wheels and driving parts, its cargo bed and the
 * animation of its three folding panels. The model comes first, since the panels are found in it
 * by name. The truck keeps the animator, whose bool "IsOpen" moves the panels between two resting
 * states through two timed ones.
 */
#include "content/models/flatbed/flatbed_truck.h"
#include "content/fleet/cargo_bed.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "engine/animation/animator.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/trucks/flatbed.h"

namespace bw::fleet {
namespace {

namespace model = models::flatbed;

constexpr float kPanelFold = 170; ///< Degrees that a panel turns down, to hang against the bed's side clear of the wheels.
constexpr float kPanelSeconds = 1.5f;

/// The panels fold down while the bool "IsOpen" holds, and up again when it is cleared.
void AnimatePanels(Object& model, Animator& animator) {
    struct Fold {
        std::string_view panel;
        Vec3 turn;
    };
    const Fold folds[]{{model::kLeftPanel, {0, 0, kPanelFold}},
                       {model::kRightPanel, {0, 0, -kPanelFold}},
                       {model::kBackPanel, {-kPanelFold, 0, 0}}};
    AnimatorState& closed = animator.AddState("Closed");
    AnimatorState& opening = animator.AddState("Opening", kPanelSeconds);
    AnimatorState& open = animator.AddState("Open");
    AnimatorState& closing = animator.AddState("Closing", kPanelSeconds);
    for (const Fold& fold : folds) {
        const Ref<Transform> panel = model.FindDescendant(fold.panel)->transform();
        // The pose as built is the closed one, and the fold is added to it: a left panel built at
        // 0 about z hangs at 170.
        const Vec3 up = panel->localEuler(), down = up + fold.turn;
        // The resting states turn from a pose to the same pose, which holds the panel still there.
        closed.clip.Turn(panel, up, up);
        opening.clip.Turn(panel, up, down);
        open.clip.Turn(panel, down, down);
        closing.clip.Turn(panel, down, up);
    }
    closed.To("Opening").If("IsOpen");
    // A change of mind midway turns the panels back from where they are. Caught 0.5 s into the 1.5
    // s opening, they stand where the closing clip is at 1 s, so it is entered there rather than
    // at its start.
    opening.To("Closing").Mirrored().If("IsOpen", false);
    opening.To("Open").AtEnd();
    open.To("Closing").If("IsOpen", false);
    closing.To("Opening").Mirrored().If("IsOpen");
    closing.To("Closed").AtEnd();
}

} // namespace

void BuildFlatbedTruckVehicle(Object& root) {
    Object& shape = ModelOf(root);
    model::BuildFlatbedTruck(shape);
    auto& truck = root.Add<Flatbed>();
    MakeWheeledVehicle(root, truck, FlatbedTruckFrame());
    const models::LoadSpace bed = model::LoadBed();
    truck.cargoContainer = MakeCargoBed(root, &truck, Bounds::FromMinMax(bed.low, bed.high));
    auto& panels = root.Add<Animator>();
    AnimatePanels(shape, panels);
    truck.panelsAnimator = panels;
}

Template FlatbedTruckVehicle() { return {"FlatbedTruck", BuildFlatbedTruckVehicle}; }

} // namespace bw::fleet
