// The concrete mixers as vehicles: the drum's load, the chute that the player swings and unfolds, and the pour point
// at its lip.
#include "content/fleet/concrete_machines.h"
#include "content/fleet/fleet_templates.h"
#include "content/fleet/truck_frames.h"
#include "content/models/mixer/concrete_mixer.h"
#include "content/sounds/machine_audio.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ground/materials/cement_dropper.h"
#include "game/layers.h"
#include "game/machines/concrete/chute.h"
#include "game/machines/concrete/concrete_mixer.h"

namespace bw::fleet {
namespace {

namespace model = models::mixer;

constexpr std::string_view kConcrete = "Products/Concrete";
constexpr float kWorkingSpeed = 1.5f;        ///< Metres a second, while it pours.
constexpr float kPourRate = 40;              ///< Litres a second: a small slab in about ten seconds.
constexpr float kChuteSwing = 30;            ///< Degrees a second, and as far to each side.
constexpr float kChuteFold = 60;             ///< Degrees a second.
constexpr float kSegmentOpen = 150;          ///< Degrees past which the segment counts as unfolded.
constexpr float kStreamSpeed = 0.8f;         ///< Shares of the chute a second: concrete reaches the lip in a second.
constexpr float kWeightMargin = 1.2f;        ///< The drum's weight limit over a full load's.
constexpr Vec3 kLoaderBox{1.2f, 0.4f, 1.2f}; ///< Over the hopper, where the plant's spout finds it.

struct MixerKind {
    std::string_view tuning;
    model::MixerShape shape;
    float litres;
    int steeringAxles;
};

void AddChute(Object& root, ConcreteMixer& mixer) {
    Object& base = *root.FindDescendant(model::kChuteBase);
    // Folded or not, the pour point hangs below this box, which is how a pump's hopper knows the chute.
    base.tag = "CementMixerOut";
    base.Add<BoxCollider>(Vec3{0.8f, 2 * (model::kTroughLength + model::kSegmentLength), 0.6f},
                          Vec3{0, model::kTroughLength, 0.2f})
        .SetTrigger(true);
    auto& control = base.Add<ChuteControl>();
    control.forceFactor = kChuteFold;
    control.rotateForceFactor = kChuteSwing;
    control.minRotation = -kChuteSwing;
    control.maxRotation = kChuteSwing;
    control.chuteRotationName = "ChuteRotation";
    control.chuteOpenCloseName = "ChuteOpenClose";

    // The segment is the one part turned by hand: it starts folded, ready to open.
    Object& segment = *root.FindDescendant(model::kSegment);
    auto& chute = segment.Add<Chute>();
    chute.cc = control;
    chute.openAngle = kSegmentOpen;
    chute.open = true;
    chute.close = false;
    // Heard where it leaves the chute, while the drum empties.
    sounds::AddPourSound(segment, {.sound = sounds::Concrete(), .volume = 0.3f},
                         [drum = Ref<ConcreteMixer>(mixer)] { return drum ? drum->cargo() : 0; });
    chute.turnOffOnClose = false;
    control.last = chute;
    mixer.chuteControl = control;
    mixer.cementOffsetPerChute = {0, model::kTroughShare, 1};
    mixer.cementExpansionSpeed = kStreamSpeed;
    mixer.concreteMesh = root.FindDescendant(model::kStream)->Get<MeshRenderer>();
    mixer.segmentConcreteMesh = root.FindDescendant(model::kSegmentStream)->Get<MeshRenderer>();

    Object& troughLip = *root.FindDescendant(model::kTroughLip);
    mixer.defaultDropperParent = troughLip.transform();
    Object& pourPoint = troughLip.Child("PourPoint");
    // Its own trigger tells it when it is over a site's foundation, and the pour ray looks past the triggers.
    pourPoint.OnLayer(layers::kIgnoreRaycast).Add<BoxCollider>(Vec3{0.3f, 0.3f, 0.3f}).SetTrigger(true);
    auto& dropper = pourPoint.Add<CementDropper>();
    dropper.targetLayer = LayerMask{layers::kBuilding, layers::kDefault};
    auto& falling = pourPoint.Add<ParticleSystem>();
    falling.color = palette::kWetConcrete;
    falling.startSize = 0.25f;
    falling.lifetime = 0.8f;
    falling.gravityScale = 1;
    falling.emissionRate = 40;
    mixer.dropper = dropper;
    mixer.unloadingParticleSystem = falling;
}

void BuildMixerVehicle(Object& root, const MixerKind& kind) {
    Object& shape = ModelOf(root);
    model::BuildMixer(shape, kind.shape);
    auto& mixer = root.Add<ConcreteMixer>();
    WheeledFrame frame = TruckFrame(kind.tuning, kind.shape.truck, kind.steeringAxles);
    frame.solidParts = {std::string(model::kDrum)};
    MakeWheeledVehicle(root, mixer, frame);
    mixer.type = Vehicle::VehicleType::CementMixer;
    mixer.workingSpeed = kWorkingSpeed;
    mixer.maxCargo = kind.litres;
    mixer.maxUnloadingSpeed = kPourRate;
    if (const Ref<Product> concrete = Resources::Load<Product>(std::string(kConcrete))) {
        mixer.availableProducts = {concrete};
        mixer.currentProductType = concrete;
        mixer.maxCargoWeight = kind.litres * concrete->productWeightPerUnit * kWeightMargin;
    }
    AddChute(root, mixer);
    Object& loader = root.FindDescendant(model::kHopper)->Child("CementLoader").OnLayer(layers::kVehicle);
    loader.Add<BoxCollider>(kLoaderBox);
}

} // namespace

void BuildConcreteMixerVehicle(Object& root) { BuildMixerVehicle(root, {"concrete_mixer", model::Small(), 600, 1}); }
void BuildBigConcreteMixerVehicle(Object& root) {
    BuildMixerVehicle(root, {"big_concrete_mixer", model::Big(), 1200, 2});
}

void RegisterConcreteMachines() {
    struct Entry {
        std::string_view vehicle;
        Template::Builder buildVehicle, buildModel;
    };
    const Entry entries[]{
        {"ConcreteMixer", BuildConcreteMixerVehicle, model::BuildConcreteMixer},
        {"BigConcreteMixer", BuildBigConcreteMixerVehicle, model::BuildBigConcreteMixer},
    };
    for (const Entry& entry : entries) {
        Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder).append(entry.vehicle),
                               WithTrafficOutline(entry.buildVehicle));
        Resources::AddTemplate(std::string(VehicleObject::kModelFolder).append(entry.vehicle), entry.buildModel);
    }
    RegisterConcretePump();
}

} // namespace bw::fleet
