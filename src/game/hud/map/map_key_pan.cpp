#include "game/hud/map/map_key_pan.h"

#include "game/hud/map/ui_map.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {

void MapKeyPan::OnFrame() {
    const Ref<QLInputManager> input = QLInputManager::GetInstance();
    if (!uiMap || !input) return;
    const float x = input->GetAxis("PanX"), y = input->GetAxis("PanY");
    // A drag pushes the camera against the finger, so the view goes the way the key points.
    if (x != 0 || y != 0) uiMap->MoveCamera(-x * speed, -y * speed);
}

} // namespace bw
