/*
 * Runs one engine for each test and compares the count of failed callbacks at the end with the
 * count at the start plus those the test excused.
 */
#include "support/engine_test.h"

#include "engine/core/failures.h"

namespace bw {

EngineTest::EngineTest() : allowedFailures_(Failures::Count()) { Restart(); }

EngineTest::~EngineTest() {
    // The engine ends before the count is read, so failures during its shutdown count too.
    engine.reset();
    EXPECT_EQ(Failures::Count(), allowedFailures_) << "The last failed callback: " << Failures::Last();
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) engine->Tick();
}

void EngineTest::Wait(float seconds) { Tick(RoundToInt(seconds * Time::kTicksPerSecond)); }

bool EngineTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each tick and once more at the end, so it must bear repeated
    // calls.
    for (int ticks = RoundToInt(seconds * Time::kTicksPerSecond); ticks > 0 && !condition(); --ticks) Tick();
    return condition();
}

void EngineTest::Restart() {
    engine.reset();
    engine.emplace(Engine::Settings{.dataDir = dataDir.path(), .date = DateTime::From({2026, 7, 1, 12})});
}

void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
void PrintTo(Vec3 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

} // namespace bw
