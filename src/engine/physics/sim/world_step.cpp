/*
 * Advances the simulation by one step. Contacts are found first, and with the joints they gather
 * the bodies into islands, of which only those with an awake member are kept. Islands at rest fall
 * asleep; the others receive forces, are solved and move. The new poses then go to the scene
 * objects, and a second sync and pair search let the reports describe where things ended up.
 */
#include "engine/physics/sim/world.h"
#include "engine/physics/wheel_collider.h"

#include <numeric>

namespace bw::sim {

namespace {

constexpr float kStillSecondsToSleep = 1;

bool IsDynamic(const Body* body) { return body && body->dynamic(); }

/// Sets of numbers that can be merged.
class Groups {
public:
    explicit Groups(int count) : parents_(count) { std::iota(parents_.begin(), parents_.end(), 0); }

    // Finds the number that stands for the whole set, shortening the path on the way. With parents
    // 0→1→2→3, `Of(0)` hangs 0 on 2, steps to 2 and then to 3, so the next search from 0 is
    // shorter.
    int Of(int member) {
        while (parents_[member] != member) member = parents_[member] = parents_[parents_[member]];
        return member;
    }
    void Merge(int a, int b) { parents_[Of(a)] = Of(b); }

private:
    std::vector<int> parents_;
};

// A joint counts when an end is dynamic and neither body rides with the other. A missing end is no
// obstacle.
bool Pulls(const Link& link) {
    if (!IsDynamic(link.own) && !IsDynamic(link.connected)) return false;
    return !link.own || !link.connected ||
           (!link.own->RidesWith(*link.connected) && !link.connected->RidesWith(*link.own));
}

// One restless body keeps its whole island awake.
bool HasComeToRest(const Island& island) {
    return std::ranges::all_of(island.bodies, [](const Body* body) { return body->stillTime >= kStillSecondsToSleep; });
}

} // namespace

void World::Step(float seconds) {
    Sync();
    broadphase.FindPairs(pairs);
    pairs.Prune();
    for (const auto& pair : pairs) pair->Collide(narrowphase);
    // Must precede `AwakeIslands`, since a body woken here brings its whole group along.
    WakeWhatIsDragged();

    std::vector<Island> islands = AwakeIslands();
    std::erase_if(islands, [](const Island& island) {
        if (!HasComeToRest(island)) return false;
        for (Body* body : island.bodies) body->FallAsleep();
        return true;
    });
    ApplyForces(islands, seconds);
    for (const Island& island : islands) {
        solver_.Solve(island, seconds, reports_);
        for (Body* body : island.bodies) body->IntegrateVelocity(seconds);
    }
    // `WheelCollider::Sense` keeps its reading for as long as this count and the shape's version
    // add up to the same, so counting here retires the readings taken before the bodies moved.
    ++stepCount_;

    WriteTransforms();
    Sync();
    broadphase.FindPairs(pairs);
    for (const auto& pair : pairs)
        if (pair->a) pair->Report(narrowphase, reports_);
    reports_.Send();
}

void World::WakeWhatIsDragged() const {
    for (const Link& link : links_) {
        if (!link.own || !link.connected) continue;
        if (link.own->moving && link.connected->sleeping) link.connected->WakeUp();
        if (link.connected->moving && link.own->sleeping) link.own->WakeUp();
    }
}

std::vector<Island> World::AwakeIslands() const {
    if (std::ranges::none_of(bodies_, &Body::awake)) return {};

    Groups groups(Count(bodies_));
    for (int i = 0; i < Count(bodies_); ++i) bodies_[i]->island = i;
    const auto merge = [&](const Body* a, const Body* b) {
        // Bodies that are not dynamic join nothing. Otherwise everything standing on one moving
        // platform would be a single island.
        if (IsDynamic(a) && IsDynamic(b)) groups.Merge(a->island, b->island);
    };
    for (const auto& pair : pairs)
        if (pair->contacts()) merge(pair->a->body, pair->b->body);
    for (const Link& link : links_) merge(link.own, link.connected);

    // Maps a group's number to its island, or to -1 while no awake member has been met. If
    // sleeping A touches awake B and C sleeps alone, A and B share island 0 and C gets none.
    std::vector<int> placeOfGroup(bodies_.size(), -1);
    int islandCount = 0;
    for (const Body* body : bodies_)
        if (int& place = placeOfGroup[groups.Of(body->island)]; body->awake() && place < 0) place = islandCount++;

    std::vector<Island> islands(islandCount);
    const auto islandOf = [&](const Body* a, const Body* b) -> Island* {
        // Two dynamic ends are in the same group by now, so either one names the island.
        const Body* body = IsDynamic(a) ? a : b;
        const int place = IsDynamic(body) ? placeOfGroup[groups.Of(body->island)] : -1;
        return place < 0 ? nullptr : &islands[place];
    };
    for (Body* body : bodies_) {
        Island* island = islandOf(body, nullptr);
        if (!island) continue;
        // Reached by a sleeper whose group has an awake member, like A above.
        if (body->sleeping) body->WakeUp();
        island->bodies.push_back(body);
    }
    for (const auto& pair : pairs)
        if (Island* island = pair->contacts() ? islandOf(pair->a->body, pair->b->body) : nullptr)
            island->pairs.push_back(pair.get());
    for (const Link& link : links_)
        if (Island* island = islandOf(link.own, link.connected); island && Pulls(link)) island->links.push_back(link);
    return islands;
}

void World::ApplyForces(const std::vector<Island>& islands, float seconds) const {
    // What is carried takes its carrier's velocity before this step's gravity is in it: forks on a machine that stands
    // still stand still too, and what rests on them can sleep.
    for (Body* body : bodies_)
        if (!body->dynamic()) body->DeriveVelocity(seconds);
    // Every wheel reads the ground before any velocity changes.
    for (const Island& island : islands)
        for (const Body* body : island.bodies)
            for (const Shape* shape : body->shapes)
                if (shape->isWheel) static_cast<WheelCollider&>(shape->owner).ApplyForces(seconds);
    for (const Island& island : islands)
        for (Body* body : island.bodies) body->IntegrateForces(seconds);
}

void World::WriteTransforms() {
    writingTransforms_ = true;
    // Parents come first in `bodies_`, so moving a parent's object cannot displace a child that
    // has already been written.
    for (Body* body : bodies_) body->WriteTransform();
    writingTransforms_ = false;
}

} // namespace bw::sim
