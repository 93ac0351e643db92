#pragma once

#include "game/vehicles/vehicle.h"

namespace bw {

class Tool;

/// A vehicle that carries one exchangeable tool.
class ToolVehicle : public Vehicle {
public:
    Ref<Tool> currentTool;
    Ref<Tool> defaultTool; ///< Taken back when the current one goes to another vehicle.
    Ref<Transform> toolParent;
    Vec3 connectionOffset;
    Ref<Collider> connectorTool; ///< The trigger that picks a loose tool up.

    void ChangeTool(Ref<Tool> newTool);
    /// To the next one that fits.
    void ChangeTool();
    RefList<Tool> FindMatchingTools() const;

    virtual void OnConnectTool(Ref<Tool> tool);
    virtual void DisconnectTool();
    /// Whether the player holds a control that moves the mounted tool.
    virtual bool MovesTool() const { return false; }
    /// Degrees that the mounted tool is turned from the pose in which it was mounted.
    virtual float ToolTurn() const { return 0; }
    /// Turns the mounted tool at once, within its range.
    virtual void TurnToolTo(float /*degrees*/) {}
};

} // namespace bw
