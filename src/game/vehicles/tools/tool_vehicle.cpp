/*
 * Exchanges the one tool that a carrier holds, either for a given tool or for the next that fits.
 * Both ways let go of the old tool before the new one connects, and leave the old one mounted when
 * there is nothing to change to. Whether a tool fits is the tool's own answer, from
 * CanConnectToVehicle.
 */
#include "game/vehicles/tools/tool_vehicle.h"

#include "engine/physics/collider.h"
#include "game/session/game_controller.h"
#include "game/vehicles/tools/tool.h"
#include "game/vehicles/tools/tool_cycle.h"

namespace bw {

void ToolVehicle::ChangeTool(Ref<Tool> newTool) {
    if (!newTool || newTool == currentTool || !newTool->CanConnectToVehicle(this)) return;
    DisconnectTool();
    newTool->Connect(this);
}

void ToolVehicle::ChangeTool() {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return;
    const Ref<Tool> next = NextFittingTool(session->tools, currentTool,
                                           [this](const Tool& tool) { return tool.CanConnectToVehicle(this); });
    if (!next) return;
    DisconnectTool();
    next->Connect(this);
}

RefList<Tool> ToolVehicle::FindMatchingTools() const {
    RefList<Tool> matching;
    if (const Ref<GameController> session = GameController::Instance())
        for (const Ref<Tool> tool : session->tools)
            if (tool && tool->CanConnectToVehicle(this)) matching.push_back(tool);
    return matching;
}

void ToolVehicle::OnConnectTool(Ref<Tool> tool) {
    currentTool = tool;
    if (connectorTool) connectorTool->SetEnabled(false);
}

void ToolVehicle::DisconnectTool() {
    if (!currentTool) return;
    // The tool is told while currentTool still points to it; the pointer is cleared only
    // afterwards.
    currentTool->OnDisconnect();
    currentTool = nullptr;
    if (connectorTool) connectorTool->SetEnabled(true);
}

} // namespace bw
