#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

#include <string>
#include <vector>

namespace bw {

/// A scene at the town's own coordinates, four kilometres from the origin, where the precision of floats runs short.
class PhysicsTest : public EngineTest {
protected:
    static constexpr Vec3 kTown{4300, 55, 2500};

    /// A wide static slab whose top is at the town's height.
    Object& Ground(Vec3 size = {200, 2, 200});
    /// A solid box, with a body when it has a mass.
    Object& Crate(std::string name, Vec3 position, Vec3 size = kOne, float mass = 0);

    /// Seconds of simulation, a tick at a time.
    void Run(float seconds) { Wait(seconds); }
};

/// Writes down every trigger, contact and joint callback its object gets, as "enter other", "stay other", ...
class Recorder final : public Component {
public:
    std::vector<std::string> events;

    /// How often this very event came, such as "stay Crate".
    int Count(std::string_view event) const;
    /// The events without stays, which come every step.
    std::vector<std::string> Changes() const;
    void Clear() { events.clear(); }

private:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnContactEnter(const Contact& contact) override { Note("contact enter", *contact.other); }
    void OnContactStay(const Contact& contact) override { Note("contact stay", *contact.other); }
    void OnContactExit(const Contact& contact) override { Note("contact exit", *contact.other); }
    void OnJointBreak(float /*force*/) override { events.emplace_back("break"); }
    void Note(std::string_view kind, const Collider& other);
};

} // namespace bw
