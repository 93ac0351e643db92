#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace bw {

class Building;
class MonoTask;
class PlotData;
class Vehicle;

/// The work of one construction step: a ground to dig, a zone to deliver to, a wall to raise. A `MonoTask` drives it.
class BuildingTask : public Component {
public:
    Ref<Building> build;
    Ref<MonoTask> monotask; ///< When empty, the nearest slot above.
    bool preview = false;   ///< The building is only on show, so no live work is done.
    bool loaded = false;    ///< The saved state has been restored.
    bool inited = false;

    /// The step begins.
    virtual void Init();
    /// The step is over.
    virtual void Finish(bool /*skipped*/) {}
    /// Back to the unstarted state.
    virtual void ResetTask(Ref<Building> /*building*/) {}
    /// False while a precondition fails. With `sendNotification`, the player is told which.
    virtual bool CanStart(bool /*sendNotification*/) { return true; }
    /// Where navigation points during this step.
    virtual Ref<Transform> GetQuestTarget();

    virtual void LoadVariables(const PlotData& /*record*/) {}
    virtual void LoadVariables(const std::vector<float>& /*heights*/) {}
    virtual void LoadVariables(const std::vector<std::string>& /*visible*/,
                               const std::vector<std::string>& /*snappable*/) {}

    virtual void PrepareToPreview() { preview = true; }
    /// Shows the finished look.
    virtual void Preview() {}

    /// A contract's materials are put at the player's disposal.
    virtual void AddRequiredProducts() {}
    /// The contract is over, finished or not.
    virtual void QuestEnd() {}

    /// Reports the share of this task's own measure that is done. Only the current step is heard.
    void JobProgress(float percent);
    /// True when the step asks for, or allows, a vehicle of this type and at most this level.
    bool IsRequiredVehicle(const Vehicle& vehicle);

protected:
    /// Fills `build` and `monotask` from the parents, where they are empty.
    void FindOwners();
};

} // namespace bw
