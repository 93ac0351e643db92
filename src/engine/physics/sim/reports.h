#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/lifecycle.h"

namespace bw {
class Joint;
}

namespace bw::sim {

/// What a step has to tell the game. It is sent once the step is over, because a handler may change anything.
class Reports {
public:
    using Touch = Lifecycle::Touch;

    void AddTrigger(Touch touch, Collider& a, Collider& b);
    /// As `contact.own` sees it. The other collider is told too.
    void AddContact(Touch touch, Contact contact);
    void AddBreak(Joint& joint, float force);
    void Send();

private:
    struct TriggerReport {
        Touch touch;
        Ref<Collider> a, b;
    };
    struct ContactReport {
        Touch touch;
        Contact contact;
    };
    struct BreakReport {
        Ref<Joint> joint;
        float force;
    };

    std::vector<TriggerReport> triggers_;
    std::vector<ContactReport> contacts_;
    std::vector<BreakReport> breaks_;
};

} // namespace bw::sim
