#pragma once

#include "game/construction/catalogue/construction_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"

namespace bw {

/// Whether the slot is a delivery step: its asset says so.
inline bool IsDeliverySlot(const MonoTask& slot) { return slot.taskAsset.As<ConstructionDeliveryTask>() != nullptr; }

/// The zone of a delivery step; empty for the dirt haul, which has none. A template gives every other delivery slot
/// a `ProductDeliveryTask`, so the asset tells the kind of the task.
inline Ref<ProductDeliveryTask> ZoneOf(const MonoTask& slot) {
    if (!slot.task || !IsDeliverySlot(slot)) return nullptr;
    return static_cast<ProductDeliveryTask*>(slot.task.get());
}

} // namespace bw
