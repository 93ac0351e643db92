#pragma once

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/visual.h"

namespace bw {

/// Throws out particles along its object's +z, which then move through the world on their own. They are only for show.
class ParticleSystem : public Visual {
public:
    enum class Look {
        Puff,  ///< A soft disc that fades: dust, smoke.
        Lump,  ///< A solid, tumbling clod: dirt, gravel, concrete.
        Spark, ///< A bright disc that fades.
    };

    Look look = Look::Puff;
    Color color = kWhite;
    float emissionRate = 10; ///< Particles a second, while it plays.
    float duration = 0;      ///< Seconds after which it stops by itself; 0 is never.
    bool playOnStart = false;
    float lifetime = 1;     ///< Seconds.
    float startSize = 0.2f; ///< Metres across.
    float growth = 1;       ///< The size at the end of its life, over that at the start.
    float startSpeed = 1;   ///< Metres a second.
    float spreadAngle = 15; ///< Degrees from +z.
    Vec3 emitterSize;       ///< Of the box around the object in which they start.
    float gravityScale = 0;
    float variation = 0.3f; ///< By what share size, speed and brightness differ between particles.
    int maxParticles = 300;

    void Play();
    /// Those in the air live on.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    /// So many at once, whether or not it plays.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    int particleCount() const { return Count(particles_); }

    void Collect(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float size;
        float shade;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void EmitOverTime(float seconds);
    float Varied(float value) { return value * random_.Range(1 - variation, 1 + variation); }

    std::vector<Particle> particles_;
    Random random_;
    bool playing_ = false;
    float playedSeconds_ = 0;
    float owed_ = 0; ///< The fraction of a particle that is due.
};

} // namespace bw
