/*
 * Opens the configured scene, unless a required validation fails, and reports a login if a company
 * is current.
 */
#include "game/session/level/load_scene.h"

#include "engine/scene/scenes.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/validator.h"

namespace bw {

void LoadScene::Load() {
    // With validate set but no panel assigned, the scene still loads.
    if (validate && newProfile && !newProfile->Validate()) return;
    const LoadMode mode = loadAdditive ? LoadMode::Additive : LoadMode::Single;
    // The background load is not awaited, so the login below may be logged before the scene is in.
    if (loadAsync) Scenes::LoadInBackground(sceneName, mode);
    else Scenes::Load(sceneName, mode);
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentProfile) QLAnalytics::LogLogin(session->currentProfile->userName);
}

} // namespace bw
