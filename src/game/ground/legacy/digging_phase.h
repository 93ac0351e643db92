#pragma once

#include "game/construction/legacy/building_phase_object.h"
#include "game/ground/legacy/dig_hole.h"

namespace bw {

/// The older construction model's digging phase: it hands its hole to the bucket.
class DiggingPhase : public BuildingPhaseObject {
public:
    Ref<DigHole> digHoleScript;

    void Init() override {
        if (digHoleScript) digHoleScript->Init(*this);
    }
    void Cleanup() override {
        if (digHoleScript) digHoleScript->Cleanup();
    }
};

} // namespace bw
