/*
 * Moves the tower crane between the base and the sites by working its delivery panel, and returns
 * once the crane's own state shows that the move is done. Both directions take the same path
 * through the screens and differ only in the row tapped: a site's row carries that site, the
 * base's row carries a null plot. A missing row, or a crane that does not make the move in time,
 * ends in a CommandError.
 */
#include "driver/operator/tower_crane_delivery.h"

#include "driver/operator/operator.h"
#include "engine/scene/find.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/crane/static_crane.h"
#include "game/ui/store/ui_delivery_crane.h"

namespace bw::driver {
namespace {

/// From the crane's driving screen, as a player does: the send button, the row of the delivery panel for `site`, or
/// the base's for none, and the send button there.
void SendBy(Operator& op, StaticCrane& crane, const OnMapArea* site) {
    op.SwitchTo(crane);
    op.hands.TapWhenReady("SendCrane");
    const Object* row = nullptr;
    op.WaitUntil([&] {
        // Searched afresh at each poll, since the row may appear some time after the tap; one that
        // is inactive in the hierarchy does not count.
        for (const Ref<UIDeliveryCraneItem>& item : FindAll<UIDeliveryCraneItem>())
            if (item->plot.get() == site && item->object().activeInHierarchy()) row = &item->object();
        return row != nullptr;
    }, 5);
    if (!row) throw CommandError(site ? "the tower crane's delivery panel does not list the site"
                                      : "the tower crane's delivery panel has no row for the base");
    op.hands.Tap(*row);
    op.hands.TapWhenReady("Confirm");
}

} // namespace

void SendTowerCraneTo(Operator& op, StaticCrane& crane, const OnMapArea& site) {
    // Belonging to the site is not enough: the crane must be unpacked there too.
    const auto standing = [&] { return crane.isUnpacked && crane.currentArea.get() == &site; };
    if (standing()) return;
    op.Doing("sending the tower crane to the site");
    SendBy(op, crane, &site);
    if (!op.WaitUntil(standing, 60)) throw CommandError("the tower crane does not come to the site");
}

void SendTowerCraneHome(Operator& op, StaticCrane& crane) {
    if (!crane.currentArea) return;
    op.Doing("sending the tower crane back to the base");
    SendBy(op, crane, nullptr);
    if (!op.WaitUntil([&] { return !crane.currentArea; }, 60))
        throw CommandError("the tower crane does not leave the site");
}

} // namespace bw::driver
