#pragma once

#include "game/machines/cargo/cargo_straps.h"

namespace bw {

class Animator;
class FixedJoint;
class Rigidbody;

/// A bed that, while closed, joins each body to itself once it has come to rest there.
class FlatbedTrailer : public Component {
public:
    Ref<Animator> panelsAnimator;
    bool isOpen = false;
    RefList<Collider> cargoColliders;
    Ref<Object> jointsContainer;
    int numberOfJoints = 6; ///< Made beforehand. More are made as they are needed.
    RefList<LineRenderer> lineRenderers;
    LayerMask productsMask;

    RefSet<Rigidbody> cargo;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;

    Routine JoinAtRest(Ref<Rigidbody> body);
    /// A free joint of the pool, which grows by one when it is empty.
    FixedJoint& TakeJoint();
    FixedJoint& AddJoint();

    RefList<FixedJoint> freeJoints;
    CargoStraps straps;
};

/// A bed that, while closed, makes a product part of itself as soon as something has touched it.
class FlatbedTrailer2 : public Component {
public:
    bool open = false;
    bool isInCollision = false;
    RefList<Object> cargo; ///< One of each name.

private:
    void OnContactEnter(const Contact& /*contact*/) override { isInCollision = true; }
    void OnContactExit(const Contact& /*contact*/) override { isInCollision = false; }
    void OnTriggerStay(Collider& other) override;
};

} // namespace bw
