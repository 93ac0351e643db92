#include "driver/operator/tower_crane_delivery.h"

#include "driver/operator/operator.h"
#include "engine/scene/find.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/crane/static_crane.h"
#include "game/ui/store/ui_delivery_crane.h"

namespace bw::driver {

void SendTowerCraneTo(Operator& op, StaticCrane& crane, const OnMapArea& site) {
    const auto standing = [&] { return crane.isUnpacked && crane.currentArea.get() == &site; };
    if (standing()) return;
    op.Doing("sending the tower crane to the site");
    op.SwitchTo(crane);
    op.hands.TapWhenReady("SendCrane");
    // The panel lists every site with a place for it: the row of this one.
    const Object* row = nullptr;
    op.WaitUntil([&] {
        for (const Ref<UIDeliveryCraneItem>& item : FindAll<UIDeliveryCraneItem>())
            if (item->plot.get() == &site && item->object().activeInHierarchy()) row = &item->object();
        return row != nullptr;
    }, 5);
    if (!row) throw CommandError("the tower crane's delivery panel does not list the site");
    op.hands.Tap(*row);
    op.hands.TapWhenReady("Confirm");
    if (!op.WaitUntil(standing, 60)) throw CommandError("the tower crane does not come to the site");
}

} // namespace bw::driver
