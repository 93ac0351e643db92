/*
 * Puts a player number in front of the global input map: calls for a number outside the player
 * list do nothing, and queries for one return 0 or false. The object outlives scene changes and
 * announces once that input is ready.
 */
#include "game/vehicles/input/ql_input_manager.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace bw {

Ref<QLInputManager> QLInputManager::GetInstance() { return FindCached<QLInputManager>(); }

void QLInputManager::OnCreate() {
    object().name = managerName;
    object().KeepAcrossScenes();
    UpdatePlayers();
}

void QLInputManager::OnEnable() {
    ListenWhileEnabled(Input::ControllerConnected(), this,
                       [](const std::string& name) { Log::Info("Controller connected: {}", name); });
}

void QLInputManager::OnFrame() {
    // The flag is set before the event is raised, and the readiness test comes first so that a
    // frame that is not ready would leave the announcement pending.
    if (IsReady() && !std::exchange(isStarted, true)) OnInputLayerReady.Raise();
}

void QLInputManager::SetCategory(std::string_view category, int player) {
    if (HasPlayer(player)) InputMap::EnableCategory(category);
}

void QLInputManager::ClearCategories(int player) {
    if (HasPlayer(player)) InputMap::DisableCategories();
}

bool QLInputManager::CanAsk(int player) {
    // Fills the list on demand, so a query made before OnCreate still finds player 0.
    if (players.empty()) UpdatePlayers();
    if (!HasPlayer(player)) Log::Warning("No Player Found");
    return HasPlayer(player);
}

float QLInputManager::GetAxis(std::string_view action, int player) {
    return CanAsk(player) ? InputMap::Axis(action) : 0;
}
bool QLInputManager::GetButton(std::string_view action, int player) { return CanAsk(player) && InputMap::Held(action); }
bool QLInputManager::GetButtonDown(std::string_view action, int player) {
    return CanAsk(player) && InputMap::Pressed(action);
}
bool QLInputManager::GetButtonUp(std::string_view action, int player) {
    return CanAsk(player) && InputMap::Released(action);
}

} // namespace bw
