/*
 * Looks up the player component by its object's name, through a cached search.
 */
#include "game/session/level/player.h"

#include "engine/scene/find.h"

namespace bw {

Ref<Player> Player::Instance() { return FindCached<Player>("Player"); }

} // namespace bw
