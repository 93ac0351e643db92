#pragma once

namespace bw {
class OnMapArea;
class StaticCrane;
} // namespace bw

namespace bw::driver {

class Operator;

/// Sends the tower crane to the site, as a player does from its driving screen: the send button, the site's row in the
/// delivery panel and the send button there; and waits until it stands erected in the site's slot. Nothing when it
/// stands there already.
void SendTowerCraneTo(Operator& op, StaticCrane& crane, const OnMapArea& site);
/// Sends the tower crane back to the base the same way, choosing the base's row, which packs it there; and waits until
/// it has left its site. Nothing when it stands at none.
void SendTowerCraneHome(Operator& op, StaticCrane& crane);

} // namespace bw::driver
