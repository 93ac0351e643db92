#pragma once

#include "engine/scene/component.h"

namespace bw {

class ConfigurableJoint;
class LineRendererConnector;
class Rigidbody;
class SpringJoint;

/// The stowing point of a crane's hook: it winds the hook in on a spring and freezes it for the road.
class PullObject : public Component {
public:
    Ref<Object> other;                 ///< The hook block.
    Ref<ConfigurableJoint> otherJoint; ///< Its rope.
    Ref<Collider> othersMainCollider;
    Ref<SpringJoint> selfJoint; ///< The one on this object, when none is given.
    float minDist = 0;          ///< Metres at which the hook is home.
    float maxDist = 4;          ///< A hook farther away is left hanging.
    float forceFactor = 10;     ///< Metres a second by which the spring shortens.

    Ref<Rigidbody> otherRigidbody;
    bool isConencted = false; ///< The spring has the hook.
    bool isRunning = false;
    bool isReleasing = false;

    void Pull();
    void Detach();
    void StopPulling();

private:
    void OnCreate() override;

    Routine PullRoutine();
    Routine FreezeObject();
    Routine StopPullRoutine();
    Routine RevertOthersSpring();
    /// Where the spring's anchors meet.
    void RestHookOnPoint();
    void SetHookKinematic(bool kinematic);
    float HookDistance() const;

    Ref<LineRendererConnector> visualConnector;
    // As the template has them.
    float springForce = 0, otherJointSpring = 0, otherDamper = 0, hookDrag = 0;
    bool dragLowered = false; ///< A release holds the hook's swing back for a moment.
};

} // namespace bw
