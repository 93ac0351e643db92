/*
 * Plays the same company ten times through entering, saving and leaving the town, and compares the
 * live objects and event listeners after each round. A component that forgets to unsubscribe, or
 * an object that outlives the level, makes the count grow.
 */
#include "engine/scene/find.h"
#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/vehicle.h"
#include "session_fixture.h"

namespace bw {
namespace {

/// What a round through the town may leave behind.
struct Residue {
    int objects = 0;
    int progressListeners = 0;
    int vehicleChangeListeners = 0;
    int steeringListeners = 0;
    bool operator==(const Residue&) const = default;
};

Residue Measure() {
    return {Count(AllObjects(Inactive::Include)), EventsManager::OnConstructionProgress.ListenerCount(),
            EventsManager::OnChangeVehicle.ListenerCount(), Named::SteeringEvent().ListenerCount()};
}

TEST_F(SessionTest, GoingToTheMenuAndBackTenTimesLeavesNothingBehind) {
    // The test keeps its own share of the profile, because Clear() empties the session's and each
    // round has to put it back.
    const std::shared_ptr<Profile> company = [&] {
        PlayNewCompany();
        return session.currentProfile;
    }();
    std::optional<Residue> afterFirst;
    for (int round = 0; round < 10; ++round) {
        Object& level = Object::Create("Level");
        PlaceVehicle(pickup, {4357, 56, 2517}).object().SetParent(level);
        session.currentProfile = company;
        session.Init();
        Wait(1);
        ASSERT_TRUE(session.SaveGame());
        session.Clear();
        level.Destroy();
        Tick();

        EXPECT_EQ(GameController::Instance(), &session);
        EXPECT_FALSE(session.currentProfile);
        // The first round sets the baseline, so anything that a single visit creates for good is
        // allowed. Rounds 1 to 9 must then match it exactly.
        if (!afterFirst) afterFirst = Measure();
        else EXPECT_EQ(Measure(), *afterFirst) << "round " << round;
    }
}

} // namespace
} // namespace bw
