/*
 * Builds the boxes that physics tests stand on and drop, and keeps a recorder's events as plain
 * text for matching.
 */
#include "physics_test.h"

#include <algorithm>

namespace bw {

Object& PhysicsTest::Ground(Vec3 size) {
    // Sunk by half its height: when 2 m thick, its middle lies at 54 and its top at 55.
    Object& ground = Object::Create("Ground").At(kTown + kDown * (size.y / 2));
    ground.Add<BoxCollider>(size);
    return ground;
}

Object& PhysicsTest::Crate(std::string name, Vec3 position, Vec3 size, float mass) {
    Object& crate = Object::Create(std::move(name)).At(position);
    crate.Add<BoxCollider>(size);
    if (mass > 0) crate.Add<Rigidbody>(mass);
    return crate;
}

int Recorder::Count(std::string_view event) const { return int(std::ranges::count(events, event)); }

std::vector<std::string> Recorder::Changes() const {
    std::vector<std::string> changes;
    // Looks anywhere in the text, so "contact stay" goes as well as "stay".
    std::ranges::copy_if(events, std::back_inserter(changes),
                         [](const std::string& event) { return event.find("stay") == std::string::npos; });
    return changes;
}

void Recorder::Note(std::string_view kind, const Collider& other) {
    events.push_back(std::string(kind) + ' ' + other.object().name);
}

} // namespace bw
