/*
 * Queues what a step has found and sends it in one go: triggers, then contacts, then joint breaks.
 * Triggers and contacts are told from both sides. A handler may disable or destroy things, so
 * references are checked again between sends.
 */
#include "engine/physics/sim/reports.h"

#include "engine/physics/joint.h"
#include "engine/physics/sim/body.h"
#include "engine/physics/sim/shape.h"

namespace bw::sim {

namespace {

bool IsPresent(Ref<Collider> collider) { return collider && collider->activeAndEnabled(); }

/// Tells the object of `own` and that of its body, for as long as both colliders last.
template <class Send>
void Tell(Ref<Collider> own, Ref<Collider> other, Send send) {
    if (!IsPresent(own) || !IsPresent(other)) return;
    const Body* body = own->simulated().body;
    // Found before the first send, since its handler may change the body. It is null when the body
    // sits on the collider's own object, which would otherwise be told twice.
    const Ref<Object> bodyObject = body && &body->owner.object() != &own->object() ? &body->owner.object() : nullptr;
    send(own->object());
    if (bodyObject && own && IsPresent(other)) send(*bodyObject);
}

void Reverse(Contact& contact) {
    // The impulse and the separations read the same from both sides, so they stay.
    std::swap(contact.own, contact.other);
    contact.relativeVelocity = -contact.relativeVelocity;
    for (ContactPoint& point : contact.points) point.normal = -point.normal;
}

void TellOfContact(Reports::Touch touch, Contact& contact) {
    Tell(contact.own, contact.other, [&](Object& target) {
        // Looked up for each target, because the previous handler may have changed it.
        const Body* otherBody = contact.other->simulated().body;
        contact.otherBody = otherBody ? &otherBody->owner : nullptr;
        Lifecycle::SendContact(target, touch, contact);
    });
}

void TellOfTrigger(Reports::Touch touch, Ref<Collider> own, Ref<Collider> other) {
    Tell(own, other, [&](Object& target) { Lifecycle::SendTrigger(target, touch, *other, *other); });
}

} // namespace

void Reports::AddTrigger(Touch touch, Collider& a, Collider& b) { triggers_.push_back({touch, a, b}); }

void Reports::AddContact(Touch touch, Contact contact) { contacts_.push_back({touch, std::move(contact)}); }

void Reports::AddBreak(Joint& joint, float force) { breaks_.push_back({joint, force}); }

void Reports::Send() {
    // The loops run over the live lists, so a handler must not add reports while they are being
    // sent.
    for (const auto& [touch, a, b] : triggers_) {
        TellOfTrigger(touch, a, b);
        TellOfTrigger(touch, b, a);
    }
    for (auto& [touch, contact] : contacts_) {
        TellOfContact(touch, contact);
        Reverse(contact);
        TellOfContact(touch, contact);
    }
    for (const auto& [joint, force] : breaks_) {
        if (joint) Lifecycle::SendJointBreak(joint->object(), force);
        // Checked again because the break handler may have destroyed the joint.
        if (joint) joint->DestroyComponentNow();
    }
    triggers_.clear();
    contacts_.clear();
    breaks_.clear();
}

} // namespace bw::sim
