#pragma once

#include "game/machines/crane/convertable_vehicle.h"
#include "game/machines/crane/crane.h"

namespace bw {

class MoveToGround;

/// The tower crane: a stack of parts at the base, and a crane that is always at work on a site.
class StaticCrane : public Crane, public IConvertableVehicle {
public:
    Ref<Object> parts;     ///< Shown while packed.
    Ref<Object> fullCrane; ///< Shown while erected.
    bool isUnpacked = true;
    Ref<OnMapArea> currentArea;

    void Convert(bool convertToFull) override;
    void ConnectWithArea(Ref<OnMapArea> area) override;

    void StartVehicle() override;
    using Crane::MoveToPosition;
    void MoveToPosition(Vec3 pos, Quat rotation) override;
    void LoadVariables(const Variables& variables) override;
    Variables SaveVariables() override;

private:
    void OnStart() override;
    void AnnounceControls() const;

    Ref<MoveToGround> moveToGround;
};

} // namespace bw
