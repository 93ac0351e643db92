#pragma once

#include "game/construction/tasks/mono_task.h"

namespace bw {

class Product;

/// The step of hauling the dug dirt to the dump. It has no task of its own: it listens to the pit and to the dump,
/// and reports the share of what was dug that has arrived.
class DirtDeliveryMonoTask : public MonoTask {
public:
    Ref<Product> product;
    float deliveredDirtAmount = 0;
    float currentAmountDug = 0;

    void End(bool /*skipped*/) override { isCurrent = false; }
    /// The dump.
    Ref<Transform> SetQuestTarget() override;
    void LoadVariables(const PlotData& record) override;

    /// May exceed 1.
    float GetProgress() const { return DivideOrZero(deliveredDirtAmount, currentAmountDug); }
    void HandleDirtDelivery(int building, float amount);
    void HandleDirtAmountUpdate(int building, float amount);

private:
    void OnCreate() override {}
    void OnEnable() override;
    void OnStart() override {}

    void Report();
};

} // namespace bw
