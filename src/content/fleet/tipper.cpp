#include "content/fleet/tipper.h"

#include "content/fleet/wheeled_vehicle.h"
#include "content/models/dumptruck/dump_truck.h"
#include "content/models/palette.h"
#include "engine/animation/animator.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/layers.h"
#include "game/machines/trucks/dump_truck.h"

namespace bw::fleet {
namespace {

constexpr float kTailgateSwing = 45;    ///< Degrees, as the load pushes it open.
constexpr float kTailgateFrom = 0.3f;   ///< The share of the tip at which the load reaches it.
constexpr float kWorkingSpeed = 1.5f;   ///< Metres a second, while the tub is up.
constexpr float kEmptyTubSeconds = 6;   ///< At full tilt, a full tub empties in about this long.
constexpr float kHeapRise = 1.15f;      ///< A full load heaps over the sides by this share of their height.
constexpr float kDropperWidth = 1.6f;   ///< Metres across which the load spreads as it falls.
constexpr float kLooseParticles = 120;  ///< A second, at full tilt.

constexpr float kSettle = 0.05f;        ///< The share of the tip within which a tub let go settles onto its rest.
constexpr std::string_view kControl = "TipperControl";

/// Keeps the tip within its travel: holding the control past the top waits there, and lowering it past the bottom
/// puts the tub back at rest, where it drives. A tub let go just short of its rest, where it looks down, settles onto
/// it, or the truck would crawl on at its working pace.
class TipTravel : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        const bool settles = state.normalizedTime < kSettle && animator.GetFloat(kControl) == 0;
        if (state.normalizedTime > 1) animator.Play(state.name, layer, std::optional<float>{1});
        else if (state.normalizedTime < 0 || settles) animator.Play("Default", layer, std::optional<float>{0});
    }
};

void Animate(Object& model, Animator& animator, const TipperSpec& spec) {
    Object& tub = *model.FindDescendant(spec.tub);
    Object* const tailgate = spec.tailgate.empty() ? nullptr : model.FindDescendant(spec.tailgate);
    const Vec3 rest = tub.transform().localEuler();
    animator.AddState("Default").clip.Turn(tub.transform(), rest, rest);
    AnimatorState& tip = animator.AddState("ControlTipper", spec.seconds);
    tip.speedParameter = std::string(kControl);
    tip.clip.Turn(tub.transform(), rest, rest + Vec3{-spec.tipAngle, 0, 0});
    if (tailgate) {
        const Vec3 shut = tailgate->transform().localEuler();
        tip.clip.Turn(tailgate->transform(), shut, shut + Vec3{kTailgateSwing, 0, 0}, {kTailgateFrom, 1});
    }
    tip.Add<TipTravel>();
    animator.State("Default").To("ControlTipper").IfAbove(std::string(kControl), 0);
}

} // namespace

/// A mound over the tub's floor, and the same pressed flat just under it, between which the load is shown.
MeshMixer& AddTipperHeap(Object& tub, const Bounds& load) {
    const float floor = load.min().y;
    Model full;
    full.Ellipsoid({load.center.x, floor, load.center.z},
                   {load.extents.x, load.size().y * kHeapRise, load.extents.z}, palette::kSoil, 12);
    const auto heaped = full.Build("dump truck load");
    // Only the dome shows: its lower half lies pressed onto the floor.
    for (Vec3& vertex : heaped->vertices) vertex.y = std::max(vertex.y, floor + 0.01f);
    heaped->RecalculateNormals();
    auto flat = std::make_shared<Mesh>(*heaped);
    // Empty, the heap lies flat under the floor plate, out of sight.
    for (Vec3& vertex : flat->vertices) vertex.y = floor - 0.03f + (vertex.y - floor) * 0.01f;
    flat->Changed();
    Object& heap = tub.Child("Load");
    auto& renderer = heap.Add<MeshRenderer>(flat);
    auto& mixer = heap.Add<MeshMixer>();
    mixer.meshFilter = renderer;
    mixer.SetMeshes(heaped, flat);
    return mixer;
}

Bounds DumpTruckLoad(Object& model) {
    namespace dumptruck = models::dumptruck;
    const Vec3 hinge = model.FindDescendant(dumptruck::kTipper)->transform().localPosition();
    const dumptruck::Tub tub = dumptruck::LoadSpace();
    return Bounds::FromMinMax(tub.low - hinge, tub.high - hinge);
}

namespace {

DirtDropper& AddDropper(Object& model, DumpTruck& truck, Vec3 at) {
    // Its own trigger tells it when it is over a site, and the ray looks past the triggers.
    Object& spout = model.Child("Dropper").At(at).OnLayer(layers::kIgnoreRaycast);
    spout.Add<BoxCollider>(Vec3{kDropperWidth, 0.4f, 0.4f}).SetTrigger(true);
    auto& dropper = spout.Add<DirtDropper>();
    // A pit, or a heap that buys dirt; never the truck itself, which lies on the vehicles' layer.
    dropper.targetLayer = LayerMask{layers::kBuilding, layers::kDefault};
    dropper.useRevers2 = true;
    dropper.motherVehicle = truck;
    auto& falling = spout.Add<ParticleSystem>();
    falling.look = ParticleSystem::Look::Lump;
    falling.color = palette::kSoil;
    falling.startSize = 0.22f;
    falling.lifetime = 0.9f;
    falling.gravityScale = 1;
    falling.startSpeed = 0.5f;
    falling.spreadAngle = 25;
    falling.emitterSize = {kDropperWidth, 0.1f, 0.2f};
    falling.emissionRate = kLooseParticles;
    spout.transform().SetLocalEuler({90, 0, 0}); // The particles leave along +z: downwards.
    truck.unloadingParticleSystem = falling;
    truck.particlesStartEmmisionRate = kLooseParticles;
    return dropper;
}

} // namespace

void MakeTipper(Object& root, DumpTruck& truck, const TipperSpec& spec) {
    Object& model = ModelOf(root);
    auto& animator = root.Add<Animator>();
    Animate(model, animator, spec);
    truck.anim = animator;
    truck.type = Vehicle::VehicleType::DumpTruck;
    truck.workingSpeed = kWorkingSpeed;
    truck.cargoMesh = AddTipperHeap(*model.FindDescendant(spec.tub), spec.load);
    truck.dirtDropper = AddDropper(model, truck, spec.dropper);
    truck.dirtMulitplier = 1; // The dropper's units are the pit's, like the truck's.
    truck.maxCargo = spec.maxCargo;
    truck.maxUnloadingSpeed = spec.maxCargo / (kEmptyTubSeconds * DumpTruck::kFullTiltRate);
    truck.maxTemplateWeight = spec.fullLoad;
    if (const Ref<Product> dirt = Resources::Load<Product>(std::string(Folders::kProducts) + "Dirt")) {
        truck.availableProducts = {dirt};
        truck.currentProductType = dirt;
        truck.maxCargoWeight = spec.maxCargo * dirt->productWeightPerUnit;
    }
}

} // namespace bw::fleet
