#pragma once

#include "game/construction/building/building.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/building_task.h"
#include "game/session/game_controller.h"
#include "support/engine_test.h"

#include <string>
#include <vector>

namespace bw {

/// A step's work that the test drives by hand. It remembers how it was ended.
class HandWork : public BuildingTask {
public:
    int finishes = 0;
    bool skipped = false;

    void Finish(bool wasSkipped) override {
        ++finishes;
        skipped = wasSkipped;
    }
};

/// A running session with a company, and lots on which projects are built from a template of hand-driven steps.
class BuildingTest : public EngineTest {
protected:
    /// A step of the catalogue, and how many slots the template gives it.
    struct StepSpec {
        std::string name;
        int slots = 1;
        PlotObject::ParcelType soils = PlotObject::ParcelType::Standard;
        bool pit = false;  ///< The step digs a flat pit of 9 by 9 vertices, a metre apart, instead of working by hand.
        bool haul = false; ///< A delivery whose slot has no task of its own, as the dirt haul's.
    };
    struct PhaseSpec {
        float price = 100;
        std::vector<std::string> steps;
    };

    BuildingTest();

    /// A project whose template holds a slot of each step's `queue` 0, 1, ...
    BuildingProject& MakeProject(const std::vector<StepSpec>& steps, const std::vector<PhaseSpec>& phases);
    /// A lot of the given soil, with the project started on it.
    Plot& StartOn(BuildingProject& project, PlotObject::ParcelType soil = PlotObject::ParcelType::Standard);

    /// The current step's work reports that much of its measure done, and the step change runs its course.
    void Report(Building& building, float percent);
    void Skip(Building& building);
    /// The names of the queued steps, in order.
    static std::vector<std::string> Queue(const Building& building);
    static std::string Current(const Building& building);

    /// Raises a square of vertices of the current step's pit, as dirt dumped on it.
    static void Heap(Building& building, int side, float height);

    int coins() const { return session.currentProfile->profileData.coins; }

    GameController& session;

private:
    void SettleStepChange();

    int serial_ = 0;
};

} // namespace bw
