/*
 * Exercises saving through the session: what SaveGame answers when it can and cannot write, when
 * the autosave fires, and whether two saves agree. RaiseCounter counts the saved event, so the
 * timing can be judged without reading files. Where the content matters, the profile is loaded
 * back from storage.
 */
#include "engine/platform/files.h"
#include "game/session/events/events_manager.h"
#include "game/session/storage/profiles.h"
#include "session_fixture.h"

namespace bw {
namespace {

TEST_F(SessionTest, ASaveAnswersWhetherTheCompanyWasWritten) {
    RaiseCounter saved(EventsManager::OnGameSaved);
    EXPECT_FALSE(session.SaveGame()) << "without a company";

    Profile& company = PlayNewCompany();
    // The observer throws while a change is being reported, which SaveGame must turn into a false
    // answer instead of letting the exception out.
    Files::ObserveChanges([](std::string_view name) { throw FileError("no room for " + std::string(name)); });
    EXPECT_FALSE(session.SaveGame()) << "when the files cannot be written";
    Files::ObserveChanges(nullptr);
    // A failed attempt must not use up a save number: this is still the 1 from PlayNewCompany, and
    // the one good save below makes it 2.
    EXPECT_EQ(company.lastSaveID, 1);

    company.damaged = true;
    EXPECT_FALSE(session.SaveGame()) << "for a company shown from its backup";
    company.damaged = false;
    EXPECT_EQ(saved.count, 0);

    EXPECT_TRUE(session.SaveGame());
    EXPECT_EQ(saved.count, 1);
    EXPECT_EQ(Profiles::LoadProfile(company.profileID)->lastSaveID, 2);
}

TEST_F(SessionTest, TheAutosaveRunsEveryIntervalFromTheStartOfTheLevelUntilTheCompanyIsLeft) {
    PlayNewCompany();
    session.Init();
    RaiseCounter saved(EventsManager::OnGameSaved);

    // The waits add up and the saves are running totals: none at 59.5 s, one at 60.5 s, two at
    // 120.5 s.
    const struct {
        float seconds;
        int saves;
    } kTimeline[] = {{59.5f, 0}, {1, 1}, {60, 2}};
    for (const auto& step : kTimeline) {
        Wait(step.seconds);
        EXPECT_EQ(saved.count, step.saves) << "after another " << step.seconds << " s";
    }

    // The next save comes the new interval after the change.
    Wait(10);
    session.SetAutosaveInterval(30);
    // The 10 s waited before the change do not count towards the new interval: nothing after 29.5
    // s, one save by 30.5 s.
    Wait(29.5f);
    EXPECT_EQ(saved.count, 2);
    Wait(1);
    EXPECT_EQ(saved.count, 3);

    session.Clear();
    // Four intervals of 30 s would fit in here if Clear left the timer running.
    Wait(120);
    EXPECT_EQ(saved.count, 3);
}

TEST_F(SessionTest, TwoSavesInARowWriteTheSameRecords) {
    PlaceVehicle(pickup, {4357, 56, 2517});
    PlaceVehicle(excavator, {4367, 56, 2517});
    const Profile& company = PlayNewCompany();
    session.Init();
    ASSERT_TRUE(session.SaveGame());
    const auto first = Profiles::LoadProfile(company.profileID);
    ASSERT_TRUE(session.SaveGame());
    const auto second = Profiles::LoadProfile(company.profileID);

    ASSERT_EQ(first->vehicles.size(), 2u);
    for (std::size_t i = 0; i < first->vehicles.size(); ++i) {
        EXPECT_EQ(first->vehicles[i].vehicleObject, second->vehicles[i].vehicleObject);
        EXPECT_EQ(first->vehicles[i].position, second->vehicles[i].position);
        EXPECT_EQ(first->vehicles[i].isOccupied, second->vehicles[i].isOccupied);
    }
    EXPECT_EQ(first->plots.size(), second->plots.size());
    EXPECT_EQ(first->products.size(), second->products.size());
}

} // namespace
} // namespace bw
