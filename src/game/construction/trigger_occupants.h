#pragma once

#include "engine/physics/collider.h"

namespace bw {

/// The `T`s whose colliders are in a trigger.
///
/// Forks and closed beds carry a load's colliders outside its own hierarchy, so a collider may belong to one thing as
/// it enters and to another as it leaves. Each is therefore recorded once, with the owner that it had at the time.
template <class T>
class TriggerOccupants {
public:
    /// Call it on entry and on every stay. Answers the collider's owner when that has only now come in.
    Ref<T> Enter(Collider& collider) {
        if (Find(collider) != entries_.end()) return nullptr;
        const Ref<T> owner = collider.GetInParents<T>();
        if (!owner) return nullptr;
        const bool wasInside = Holds(owner);
        entries_.push_back({collider, owner});
        return wasInside ? nullptr : owner;
    }

    /// Answers the recorded owner when this was its last collider inside.
    Ref<T> Exit(Collider& collider) {
        const auto entry = Find(collider);
        if (entry == entries_.end()) return nullptr;
        const Ref<T> owner = entry->owner;
        entries_.erase(entry);
        return Holds(owner) ? nullptr : owner;
    }

    /// Forgets the colliders that are gone or switched off, since those send no exit.
    void DropStale() {
        std::erase_if(entries_, [](const Entry& entry) {
            return !entry.owner || !entry.collider || !entry.collider->activeAndEnabled();
        });
    }
    /// Forgets the colliders for which `unwanted(collider, owner)` holds.
    template <class Predicate>
    void DropIf(Predicate unwanted) {
        std::erase_if(entries_, [&](const Entry& entry) {
            return !entry.owner || !entry.collider || unwanted(*entry.collider, *entry.owner);
        });
    }
    /// Also forgets the colliders that have since gone to another owner, such as a load that a bed has let go of.
    void DropStaleOrMoved() {
        DropIf([](Collider& collider, T& owner) {
            return !collider.activeAndEnabled() || collider.GetInParents<T>() != &owner;
        });
    }
    void Clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    bool Holds(Ref<T> thing) const {
        return thing && std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.owner == thing; });
    }
    /// Each once, in the order in which they came.
    RefList<T> Owners() const {
        RefList<T> owners;
        for (const Entry& entry : entries_)
            if (entry.owner) AddUnique(owners, entry.owner);
        return owners;
    }

private:
    struct Entry {
        Ref<Collider> collider;
        Ref<T> owner;
    };

    auto Find(const Collider& collider) {
        return std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.collider == &collider; });
    }

    std::vector<Entry> entries_;
};

} // namespace bw
