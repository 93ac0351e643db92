#pragma once

#include "engine/scene/component.h"

// The children of a bucket that take it into the soil, dig, and bring it out again.
namespace bw {

class BuildingGround;
class ExcavatorScoop;
class ParticleSystem;

/// The teeth. They let the bucket into the soil when they meet it steeply enough.
class ExcavatorShovelEnter : public Component {
public:
    Ref<ExcavatorScoop> exc;
    float minAngle = 120; ///< Degrees of tilt.

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnContactEnter(const Contact& contact) override;
};

/// Digs or ploughs while the bucket turns in the soil.
class ExcavatorShovelDig : public Component {
public:
    Ref<ExcavatorScoop> exc;
    Ref<Transform> digPoint;
    float digAngle = 40; ///< Degrees of tilt below which it digs, and above which it ploughs.
    float radious = 4;   ///< Metres: the width and the depth of a bite.
    float plowRadious = 1;
    Ref<ParticleSystem> ps, plowParticles;
    Ref<Collider> mc; ///< Switched off by a bite, if `turnsOffCollider`.
    bool turnsOffCollider = false;

private:
    void OnTriggerStay(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnLateFrame() override;

    Ref<BuildingGround> Touch(Collider& collider);
    void Dig(Collider& collider);
    void Plough(Collider& collider);

    bool used = false;   ///< It has dug in this frame.
    float lastAngle = 0; ///< The bucket's tilt when it last touched the soil.
};

/// Encloses the bucket, and makes it solid again after a step in which it touched no soil.
class ExcavatorFinishTrigger : public Component {
public:
    Ref<ExcavatorScoop> bucket;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    bool touchedSoil = false;
};

/// Hands the contacts of another body to the bucket.
class ExcavatorPassCollisions : public Component {
public:
    Ref<ExcavatorScoop> es;

private:
    void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Contact& contact) override;
};

} // namespace bw
