/*
 * Builds the breaker as a loose tool with its own body, mesh and colliders, and hands its parts to
 * a Jackhammer that works them. All heights derive from the housing's top and size, so the drawn
 * shape, the solid boxes and the drill point stay in step. RegisterBreaker offers the builder as a
 * template.
 */
#include "content/fleet/breaker.h"

#include "content/models/machine/fittings.h"
#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ground/clearing/jackhammer.h"
#include "game/layers.h"

namespace bw::fleet {
namespace {

using namespace palette;
using models::AddBadge;
using models::AddPin;

// Metres, from the pin by which the arm holds it; it hangs along its own -y.
constexpr Vec3 kHousing{0.34f, 0.95f, 0.36f};
constexpr float kHousingTop = -0.12f;
constexpr float kChiselLength = 0.38f, kChiselRadius = 0.055f;
constexpr float kMass = 320;        ///< Kilograms.
constexpr Vec2 kTurnRange{-40, 70}; ///< Degrees that the arm may turn it.

// Height of the housing's underside, where the chisel comes out: -0.12 - 0.95 = -1.07. The
// chisel's tip is 0.38 lower, at -1.45.
float ChiselBase() { return kHousingTop - kHousing.y; }

MeshPtr BreakerMesh() {
    return Cached("breaker", [](Model& m) {
        // The bracket round the pins, then the housing with its side plates, and the chisel.
        m.Block({-0.2f, -0.14f, -0.16f}, {0.2f, 0.06f, 0.16f}, kCharcoal, 0.02f);
        AddPin(m, {0, 0, 0}, 0.44f, 0.05f);
        AddPin(m, {0, 0, -0.12f}, 0.44f, 0.04f);
        m.Block({-kHousing.x / 2, ChiselBase(), -kHousing.z / 2}, {kHousing.x / 2, kHousingTop, kHousing.z / 2},
                kYellow, 0.03f);
        m.Mirrored([&] {
            // Only the plate at positive x is described, from 0.17 to 0.195, standing 2.5 cm proud
            // of the housing.
            m.Block({kHousing.x / 2, ChiselBase() + 0.1f, -kHousing.z / 2 + 0.04f},
                    {kHousing.x / 2 + 0.025f, kHousingTop - 0.08f, kHousing.z / 2 - 0.04f}, kCharcoal, 0.01f);
        });
        AddBadge(m, {0, kHousingTop - kHousing.y * 0.45f, kHousing.z / 2 + 0.002f}, kForward, 0.16f);
        m.Cylinder({0, ChiselBase() - 0.06f, 0}, {0, ChiselBase(), 0}, 0.1f, kDarkSteel, 12);
        // The point takes the last 8 cm, from -1.37 to -1.45, and the shaft below starts at the
        // collar's lower edge and ends where the point begins. Both use kChiselLength, so a longer
        // chisel keeps them joined.
        m.Cone({0, ChiselBase() - kChiselLength + 0.08f, 0}, {0, ChiselBase() - kChiselLength, 0}, kChiselRadius, 0.01f,
               kSteel, 10);
        m.Cylinder({0, ChiselBase() - 0.06f, 0}, {0, ChiselBase() - kChiselLength + 0.08f, 0}, kChiselRadius, kSteel,
                   10);
    });
}

} // namespace

void BuildBreaker(Object& root) {
    root.SetLayer(layers::kTool);
    root.Add<MeshRenderer>(BreakerMesh());
    // Covers the housing alone, from -0.12 down to -1.07; the bracket round the pins has no box
    // here.
    root.Add<BoxCollider>(kHousing, Vec3{0, kHousingTop - kHousing.y / 2, 0});
    root.Add<Rigidbody>(kMass);

    // Centred at -1.26, so its box spans -1.07 to -1.45, just the drawn chisel's length. It is a
    // separate collider because the hammer is given this one as its drillCollider.
    Object& chisel = root.Child("Chisel").At({0, ChiselBase() - kChiselLength / 2, 0}).OnLayer(layers::kTool);
    auto& chiselBox = chisel.Add<BoxCollider>(Vec3{0.1f, kChiselLength, 0.1f});
    Object& point = root.Child("DrillPoint").At({0, ChiselBase(), 0});
    Object& dust = root.Child("Dust");
    auto& puffs = dust.Add<ParticleSystem>();
    puffs.look = ParticleSystem::Look::Puff;
    puffs.color = kConcrete;
    // At a rate of zero the system gives off no steady stream by itself; the hammer holds a
    // reference to it.
    puffs.emissionRate = 0;
    puffs.startSpeed = 0.8f;
    puffs.spreadAngle = 60;

    auto& hammer = root.Add<Jackhammer>();
    hammer.toolObject = Resources::Load<ToolObject>(std::string(Folders::kTools) + "Breaker");
    hammer.drillPoint = point.transform();
    hammer.drillCollider = chiselBox;
    // The breaker's own layer, kTool, is left out of this mask.
    hammer.hitLayerMask = LayerMask{layers::kBuilding, layers::kDefault};
    hammer.particles = puffs;
    hammer.minRotation = kTurnRange.x;
    hammer.maxRotation = kTurnRange.y;
    // Relies on the Rigidbody added above, so that step must stay earlier.
    hammer.thisRig = root.Get<Rigidbody>();
}

void RegisterBreaker() { Resources::AddTemplate(std::string(Folders::kTools) + "Breaker", BuildBreaker); }

} // namespace bw::fleet
