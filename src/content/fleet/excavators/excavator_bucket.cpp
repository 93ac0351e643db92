#include "content/fleet/excavators/machine_frame.h"
#include "content/models/excavator/compact_excavator.h"
#include "content/models/palette.h"
#include "content/sounds/machine_audio.h"
#include "content/sounds/sounds.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/layers.h"
#include "game/machines/excavator/bucket_triggers.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "game/machines/loose/joint_connector.h"

// The bucket, in the space of the compact machine's bucket: its pin at the origin, its opening facing +z, and its lip
// at the bottom of the opening. A bigger machine's bucket is the same grown by `scale`.
namespace bw::fleet {
namespace {

using namespace palette;

constexpr Vec3 kShellCentre{0, -0.25f, 0.05f}; ///< The middle of the round back's circle.
constexpr float kShellRadius = 0.26f;          ///< Inside.
constexpr float kWidth = 0.42f;                ///< Inside.
constexpr Vec3 kLip{0, -0.52f, 0.16f};
constexpr Vec3 kToothTips{0, -0.6f, 0.22f};
constexpr Vec3 kHook{0, -0.56f, -0.12f}; ///< An eye welded under the back.

/// Dirt heaped in the bucket, bulging out of its opening.
Mesh FullLoad(float scale) {
    Model m;
    m.Ellipsoid(kShellCentre * scale, Vec3{kWidth / 2, kShellRadius * 0.95f, kShellRadius * 0.75f} * scale, kSoil, 8);
    m.DarkenTowards(kShellCentre.y * scale - kShellRadius * scale, 0.2f * scale, 0.8f);
    return *m.Build("bucket load");
}

/// The same pressed flat against the back, where a little dirt always sticks. Flat, and no point, so that its normals
/// still serve while the blend catches up with them.
MeshPtr EmptyLoad(const Mesh& full, float scale) {
    auto empty = std::make_shared<Mesh>(full);
    const float back = (kShellCentre.z - kShellRadius + 0.03f) * scale;
    for (Vec3& v : empty->vertices) {
        const Vec3 fromCentre = v - kShellCentre * scale;
        v = {fromCentre.x * 0.8f, kShellCentre.y * scale + fromCentre.y * 0.8f, back + (v.z - back) * 0.08f};
    }
    empty->Changed();
    return empty;
}

void AddLoad(Object& shell, ExcavatorScoop& scoop, float scale) {
    Object& load = shell.Child("Load");
    const Mesh full = FullLoad(scale);
    auto fullShape = std::make_shared<Mesh>(full);
    const MeshPtr emptyShape = EmptyLoad(full, scale);
    auto& renderer = load.Add<MeshRenderer>(emptyShape);
    auto& mixer = load.Add<MeshMixer>();
    mixer.meshFilter = renderer;
    mixer.SetMeshes(fullShape, emptyShape);
    scoop.meshMixer = mixer;
    scoop.meshes = {fullShape, emptyShape};
    scoop.quantityFactors = {1, 0};
}

Object& AddTrigger(Object& shell, std::string name, Vec3 size, Vec3 centre) {
    Object& trigger = shell.Child(std::move(name)).OnLayer(layers::kTool);
    trigger.Add<BoxCollider>(size, centre).SetTrigger(true);
    return trigger;
}

ParticleSystem& AddDirtStream(Object& at, ParticleSystem::Look look, float rate) {
    auto& stream = at.Add<ParticleSystem>();
    stream.look = look;
    stream.color = look == ParticleSystem::Look::Lump ? kDarkSoil : kSoil;
    stream.emissionRate = rate;
    stream.gravityScale = look == ParticleSystem::Look::Lump ? 1 : 0.1f;
    stream.startSpeed = 0.5f;
    stream.spreadAngle = 30;
    return stream;
}

/// The teeth let it into the soil, the inside digs, and the whole of it, reaching well above the bucket so that it
/// is never wholly under the surface, tells when it is out again.
void AddSoilTriggers(Object& shell, ExcavatorScoop& scoop, float s) {
    Object& teeth = AddTrigger(shell, "Teeth", Vec3{kWidth + 0.04f, 0.1f, 0.16f} * s, (kLip + kToothTips) / 2 * s);
    teeth.Add<ExcavatorShovelEnter>().exc = scoop;
    scoop.digColliders = {teeth.Get<Collider>()};

    Object& dig = AddTrigger(shell, "Dig", Vec3{kWidth, 1.2f, 1.2f} * s, kShellCentre * s);
    auto& digger = dig.Add<ExcavatorShovelDig>();
    digger.exc = scoop;
    digger.digPoint = shell.Child("DigPoint").At((kShellCentre + Vec3{0, -0.12f, 0.04f}) * s).transform();
    digger.ps = AddDirtStream(dig.Child("Dust").At(kLip * s), ParticleSystem::Look::Puff, 30);
    digger.plowParticles = AddDirtStream(dig.Child("Spoil").At(kToothTips * s), ParticleSystem::Look::Lump, 40);

    Object& finish = shell.Child("Finish").OnLayer(layers::kTool);
    finish.Add<SphereCollider>(0.95f * s, kShellCentre * s).SetTrigger(true);
    finish.Add<ExcavatorFinishTrigger>().bucket = scoop;
}

void AddPouring(Object& shell, ExcavatorScoop& scoop, float s) {
    scoop.endOfScoop = shell.Child("EndOfScoop").At(kToothTips * s).transform();
    scoop.angleMesureTransform = shell.Child("Opening").At(kShellCentre * s).transform();
    Object& stream = shell.Child("Pour").At(kLip * s).Turned({90, 0, 0});
    scoop.dropParticleSystem = AddDirtStream(stream, ParticleSystem::Look::Lump, 60);
    Object& shadow = shell.Child("DropMark").At(kShellCentre * s).Turned({90, 0, 0});
    auto& mark = shadow.Add<Decal>();
    mark.shape = Decal::Shape::Blob;
    mark.color = kDarkSoil.WithAlpha(0.5f);
    mark.size = Vec2{1.2f, 1.2f} * s;
    mark.ignoreLayers = LayerMask{layers::kVehicle, layers::kTool, layers::kDiggingTool};
    scoop.shovelProjector = shadow.transform();
    scoop.groundDetectMask = LayerMask{layers::kGround, layers::kBuilding, layers::kVehicle, layers::kTrailer};
    scoop.dropRadious = 1 * s;
    scoop.tipperDropFactor = 1; // A truck's bed counts in the pit's units too.

    // The soil is heard as the teeth bite into it, lower and softer, and as it slides out.
    const auto held = [bucket = Ref<ExcavatorScoop>(scoop)] { return bucket ? bucket->curQuantity() : 0; };
    sounds::AddPourSound(shell, {.sound = sounds::Dirt()}, held);
    sounds::AddPourSound(shell, {.sound = sounds::Dirt(), .flow = FlowAudio::Flow::In, .volume = 0.25f, .pitch = 0.8f},
                         held);
}

void AddHook(Object& shell, ExcavatorScoop& scoop, float s) {
    Object& eye = shell.Child("Hook").At(kHook * s).OnLayer(layers::kTool);
    eye.Add<SphereCollider>(0.12f * s).SetTrigger(true);
    auto& rope = eye.Add<LineRenderer>();
    rope.width = 0.03f * s;
    rope.color = kCharcoal;
    auto& hook = eye.Add<JointConnector>();
    hook.scoop = scoop;
    hook.lRenderer = rope;
}

} // namespace

Object& MakeBucket(Object& arm, float scale) {
    // The controls turn a tool about its own x so that a positive angle curls it; the model's bucket curls the other
    // way about its x. So the tool faces backwards, and carries the model's bucket turned round again.
    Object& shell = *arm.Find(models::excavator::kBucket);
    Object& tool = arm.Child("Bucket").OnLayer(layers::kTool);
    tool.transform().SetLocalPose(
        {shell.transform().localPosition(), shell.transform().localRotation() * Quat::Yaw(180)});
    shell.name = "Shell";
    shell.SetParent(tool);
    shell.SetLayer(layers::kTool);
    auto& scoop = tool.Add<ExcavatorScoop>();
    scoop.meshCol = shell.Add<MeshCollider>(shell.Get<MeshRenderer>()->mesh, MeshCollider::Form::Convex);
    scoop.ignoreGroundLayerName = "DiggingTool";
    scoop.workingLayerName = "Tool";
    tool.Add<BoxCollider>(Vec3{kWidth, 0.6f, 0.6f} * scale, kShellCentre.WithZ(-kShellCentre.z) * scale)
        .SetTrigger(true);
    AddLoad(shell, scoop, scale);
    AddSoilTriggers(shell, scoop, scale);
    AddPouring(shell, scoop, scale);
    AddHook(shell, scoop, scale);
    return tool;
}

} // namespace bw::fleet
