#pragma once

#include "game/session/game_controller.h"
#include "support/engine_test.h"

namespace bw {

class VehicleObject;

/// A running engine with the session, the named events and a small fleet of two models, but no level.
class SessionTest : public EngineTest {
protected:
    SessionTest();

    /// A company that has been saved once, as the menu saves a new one, and is now being played.
    Profile& PlayNewCompany();
    /// An instance of the model's template, standing at `position`.
    Vehicle& PlaceVehicle(VehicleObject& model, Vec3 position);

    GameController& session;
    VehicleObject& pickup;
    VehicleObject& excavator;
};

/// Counts how often an event is raised while it lives.
class RaiseCounter : public Tracked {
public:
    explicit RaiseCounter(StaticEvent<>& event) {
        event.Add(this, [this] { ++count; });
    }
    int count = 0;
};

} // namespace bw
