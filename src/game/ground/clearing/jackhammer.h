#pragma once

#include "game/vehicles/tools/tool.h"

namespace bw {

class AudioSource;
class ParticleSystem;

/// An excavator's breaker. While it is mounted it crushes any old slab just under its point.
class Jackhammer : public Tool {
public:
    Ref<Transform> drillPoint;    ///< It feels for the slab from here, along the down axis.
    Ref<Collider> drillCollider;  ///< Half its height is how far.
    float rayLenghtOffset = 0.1f; ///< Metres more, twice over.
    LayerMask hitLayerMask;
    float crushRange = 0.5f;    ///< Metres around the hit.
    float crushingSpeed = 0.3f; ///< Metres that the slab sinks in a frame.
    Ref<ParticleSystem> particles;
    int particleEmmision = 10; ///< For each blow that breaks something.
    Ref<AudioSource> workAudio;

    bool isHammering = false;

    void Crush();

private:
    void OnStart() override;
    void OnFrame() override;

    bool MayBreak();
    void SetHammering(bool hammering);

    float rayLength = 1;
    bool movedSinceRestore = false; ///< The player has moved the arm since the tool was restored.
};

} // namespace bw
