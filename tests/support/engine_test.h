#pragma once

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

namespace bw {

/// A test with a running engine, an empty scene and an empty data folder. Any failed callback fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Tick(int count = 1);
    void Wait(float seconds);
    /// Ticks until the condition holds; false when the time runs out first.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Ends the application and starts another on the same data folder.
    void Restart();
    /// Excuses failed callbacks that the test provokes.
    void ExpectFailures(int count) { allowedFailures_ += count; }

    TempFolder dataDir;
    std::optional<Engine> engine;

private:
    int allowedFailures_;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return Distance(arg, expected) <= tolerance; }

void PrintTo(Vec2 v, std::ostream* out);
void PrintTo(Vec3 v, std::ostream* out);

} // namespace bw
