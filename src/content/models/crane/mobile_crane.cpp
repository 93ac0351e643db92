#include "content/models/crane/mobile_crane.h"

#include "content/models/crane/dimensions.h"
#include "content/models/crane/parts.h"
#include "content/models/machine/ram_linkage.h"
#include "content/models/machine/truck_wheels.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw::models::crane {
namespace {

/// Beyond some forty metres a quarter of the triangles do, and at a few hundred it is too small to draw.
constexpr float kCoarseShare = 0.25f, kFineHeight = 0.06f, kCoarseHeight = 0.004f;
constexpr float kBeamDepth = 0.2f;  ///< Of the outrigger beams' middle below the deck.
constexpr float kBeamReach = 1.37f; ///< From a beam's inner end to its outer face, drawn in.

Object& AddPart(Object& parent, std::string_view name, Vec3 at, MeshPtr mesh) {
    Object& part = parent.Child(std::string(name)).At(at);
    part.Add<MeshRenderer>(std::move(mesh));
    return part;
}

void AddOutriggers(Object& root, const TruckShape& truck) {
    const float inner = truck.width / 2 - 0.02f - kBeamReach, y = truck.deck() - kBeamDepth;
    for (int i = 0; i < 4; ++i) {
        const bool left = i % 2 == 0;
        const float z = i < 2 ? kFrontOutrigger : kRearOutrigger;
        Object& beam = AddPart(root, kOutriggers[i], {left ? -inner : inner, y, z}, OutriggerBeam());
        // Turned so that every beam slides out along its own +x.
        if (left) beam.transform().SetLocalEuler({0, 180, 0});
        AddPart(beam, kJack, kJackOnBeam, Jack());
    }
}

void AddBoom(Object& upper) {
    Object& boom = AddPart(upper, kBoom, kBoomPivot, BaseSection());
    boom.transform().SetLocalEuler({kBoomRest, 0, 0});
    Object& telescope = AddPart(boom, kTelescope, {0, 0.02f, kTelescopeStart}, InnerSection());
    // The head is turned back by the boom's angle, so that the rope hangs plumb.
    Object& head = AddPart(telescope, kBoomHead, {0, 0, kInnerLength + 0.15f}, BoomHead());
    head.transform().SetLocalEuler({-kBoomRest, 0, 0});
    Object& rope = AddPart(head, kRope, {}, Rope());
    rope.transform().SetLocalScale({1, kStowedRope, 1});
    AddPart(head, kHook, {0, -kStowedRope, 0}, HookBlock());
    AddRam(upper, kLuffRamEye, boom, kLuffRamRodEye, kLuffRamRadius, "LuffRam");
}

} // namespace

TruckShape Shape() {
    return {.front = 5.0f, .rear = -5.2f, .width = 2.55f, .wheelRadius = 0.58f, .axles = {3.65f, -2.75f}};
}

void BuildMobileCrane(Object& root) {
    const TruckShape truck = Shape();
    root.Child("Carrier").Add<MeshRenderer>(Carrier());
    AddOutriggers(root, truck);
    Object& upper = AddPart(root, kUpper, {0, truck.deck() + kTurntable, kSlewZ}, UpperBody());
    AddBoom(upper);
    AddTruckWheels(root, truck);
    AddCoarseLevel(root, kCoarseShare, kFineHeight, kCoarseHeight);
}

Template MobileCrane() { return {"MobileCrane", BuildMobileCrane}; }

} // namespace bw::models::crane
