#pragma once

#include "engine/scene/template.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/session/game_controller.h"

namespace bw {

/// A kit, which appears somewhere in town when its step starts and is put together stage by stage.
class BuildingWithTemplates : public SnappableTarget {
public:
    struct Stage {
        RefList<Object> objects; ///< Its targets.
    };

    Template templates; ///< The kit: its children are the parts.
    GameController::Spawnpoints spawnpoint{};
    Ref<Object> customSpawnPoint; ///< For `CUSTOM_POINT`, unless the site has its own.
    std::vector<Stage> stages;    ///< When empty, made from the parts' `queue`.
    bool showOnlyCurrentStage = false;
    bool HaveParts = false; ///< The `RelocateSnappableElements` beside it lays the first parts out.

    RefList<SnappableObject> notDone;
    int currentQueue = 0; ///< The stage being built.

    void Init() override;
    bool CanStart(bool sendNotification) override;
    using SnappableTarget::LoadVariables;
    void LoadVariables(const PlotData& record) override;
    /// Only those of the current stage.
    RefList<Object> FindMatchingTargets(Ref<SnappableObject> element) override;
    Ref<Object> FindMatchingTarget(Ref<SnappableObject> element) override;
    void SnappedObject(Ref<SnappableObject> element, Ref<Object> target) override;

    /// Empty when the place has no room.
    Ref<Transform> FindSpawnpoint() const;
    /// The first stage with an unfilled target; the current one when all are full.
    int GetLowestQueueIndex() const;
    /// Makes the parts of the current stage sparkle.
    void SelectNewQueueIndex();

private:
    bool MayShow(Ref<Object> target) const override;
    RefList<Object> LoadVisibleWalls(const PlotData& record) override;

    Routine SpawnTemplates();
    void BuildStages();
    RefList<Object> CurrentStage() const;
};

} // namespace bw
