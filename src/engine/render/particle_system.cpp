/*
 * Moves and draws short-lived particles. Each late frame ages and moves those in the air, drops
 * the ones past their lifetime, and only then emits new ones, which so start at age 0 where they
 * were born. `Collect` turns every particle into one entry of the draw list, with a shared mesh
 * and material and its own frame and colour.
 */
#include "engine/render/particle_system.h"

#include "engine/core/per_app.h"
#include "engine/modelling/model.h"
#include "engine/render/draw_list.h"

namespace bw {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kTumbleSpeed = 260; ///< Degrees a second.

struct ParticleMaterials {
    Material puff{.shader = {"puff"}, .twoSided = true};
};

MeshPtr LumpMesh() {
    return Cached("particle lump", [](Model& m) {
        m.Ellipsoid(kZero, {0.55f, 0.42f, 0.5f}, kWhite, 5);
        m.Facet();
    });
}

MeshPtr CardMesh() {
    return Cached("particle card", [](Model& m) {
        m.Panel(kZero, kBack, {1, 1}, kWhite);
        // Doubled, so that a corner at 0.5 gets the coordinate 1.
        m.MapUvs([](Vec3 corner) { return Vec2{corner.x, corner.y} * 2; });
    });
}

} // namespace

void ParticleSystem::OnStart() {
    if (playOnStart) Play();
}

void ParticleSystem::Play() {
    // Calling it while it plays does not restart the clock that `duration` is measured by.
    if (!playing_) playedSeconds_ = 0;
    playing_ = true;
}

void ParticleSystem::Emit(int count) {
    const Pose pose = transform().pose();
    const auto centered = [this] { return random_.Range(-0.5f, 0.5f); };
    // Counts down from the room that is left, so a full system or a count of 0 or less adds
    // nothing.
    for (int i = std::min(count, maxParticles - particleCount()); i > 0; --i) {
        const Vec2 tilt = random_.InsideUnitCircle() * spreadAngle;
        const Vec3 offset = Vec3{centered(), centered(), centered()} * emitterSize;
        // The shade varies half as much as size and speed: a `variation` of 0.3 gives 0.85 to
        // 1.15.
        particles_.push_back({.position = pose.position + pose.rotation * offset,
                              .velocity = pose.rotation * Quat::Euler(tilt.x, tilt.y, 0) * kForward * Varied(startSpeed),
                              .age = 0,
                              .size = Varied(startSize),
                              .shade = Lerp(1.0f, Varied(1), 0.5f)});
    }
}

void ParticleSystem::EmitOverTime(float seconds) {
    // At 10 a second and 60 frames a second, a frame owes 0.17 of a particle, so one is due about
    // every sixth frame. The cap bounds what a long frame can add.
    owed_ += Clamp(emissionRate * seconds, 0, float(maxParticles));
    const int due = FloorToInt(owed_);
    owed_ = due > 0 ? owed_ - float(due) : Clamp01(owed_);
    // What finds no room under `maxParticles` is lost, as it has already been taken off `owed_`.
    Emit(due);
    playedSeconds_ += seconds;
    if (duration > 0 && playedSeconds_ >= duration) Stop();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= kGravity * gravityScale * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (playing_) EmitOverTime(seconds);
}

void ParticleSystem::Collect(DrawList& list) const {
    if (particles_.empty()) return;
    const bool solid = look == Look::Lump;
    const MeshPtr mesh = solid ? LumpMesh() : CardMesh();
    const Material* material = solid ? Material::Default().get() : &PerApp<ParticleMaterials>().puff;

    for (const Particle& particle : particles_) {
        const float life = DivideOrZero(particle.age, lifetime);
        // The shade also serves as a random starting angle: a difference of 0.01 turns a lump by
        // another 36 degrees. Cards take the view's rotation, so they face the camera.
        const Quat turn = solid ? Quat::Euler(kOne * (particle.age * kTumbleSpeed + particle.shade * 3600))
                                : list.view().pose.rotation;
        Color shown = color.Shaded(look == Look::Spark ? 1.5f : particle.shade);
        if (!solid) shown.a *= 1 - life;
        // `growth` is reached at the end of life: with 3, a particle is twice its first size
        // halfway through.
        const Affine frame = Affine::Of(particle.position, turn, kOne * particle.size * Lerp(1.0f, growth, life));
        list.Add({mesh, material, frame, shown, kWhite, object().layer(), false});
    }
}

} // namespace bw
