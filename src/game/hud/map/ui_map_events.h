#pragma once

#include "engine/core/event.h"
#include "engine/core/per_app.h"

namespace bw {

class OnMapArea;

/// Announces which site is tracked.
class UIMapEvents {
public:
    /// The site, which is empty when tracking stops, and whether the interface should refresh.
    using TrackingProjectChanged = StaticEvent<Ref<OnMapArea>, bool>;

    static inline TrackingProjectChanged OnTrackingProjectChange;

    static UIMapEvents& GetInstance() { return PerApp<UIMapEvents>(); }
    void ChangeTrackingProject(Ref<OnMapArea> area, bool refreshUI) { OnTrackingProjectChange.Raise(area, refreshUI); }
};

} // namespace bw
