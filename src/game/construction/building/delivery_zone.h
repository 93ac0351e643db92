#pragma once

#include "game/construction/catalogue/construction_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"

namespace bw {

/// Whether the slot is a delivery step: its asset says so.
inline bool IsDeliverySlot(const MonoTask& slot) { return slot.taskAsset.As<ConstructionDeliveryTask>() != nullptr; }

/// The zone of a delivery step; null for the dirt haul, which has none. A template gives every other delivery slot
/// a `ProductDeliveryTask`, so the asset tells the kind of the task.
///
/// A plain pointer, for the length of the call. The zone's class and the pieces that it holds live with the deliveries:
/// a building that only steps through its queue reads their fields through plain pointers, which asks for none of their
/// code, and calls on them stay in the files that the deliveries themselves pull in.
inline ProductDeliveryTask* ZoneOf(const MonoTask& slot) {
    if (!slot.task || !IsDeliverySlot(slot)) return nullptr;
    return static_cast<ProductDeliveryTask*>(slot.task.get());
}

} // namespace bw
