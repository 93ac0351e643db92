#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <utility>
#include <vector>

// Containers that keep insertion order, so that nothing depends on addresses or hashes.
namespace bw {

template <class T>
using RefList = std::vector<Ref<T>>;

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

/// -1 when absent.
template <class Range, class T>
int IndexOf(const Range& range, const T& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : int(found - std::begin(range));
}

/// The size as an `int`, which is what the game counts in.
template <class Range>
constexpr int Count(const Range& range) {
    return int(std::size(range));
}

template <class Range>
constexpr bool HasIndex(const Range& range, int index) {
    return index >= 0 && index < Count(range);
}

/// False when the value was there already.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

/// False when the value was not there.
template <class T>
bool RemoveFirst(std::vector<T>& list, const std::type_identity_t<T>& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class T>
void RemoveEmpty(RefList<T>& list) {
    std::erase_if(list, [](Ref<T> ref) { return !ref; });
}

/// A small set of things, from which destroyed ones drop out by themselves.
template <class T>
class RefSet {
public:
    /// False when the thing was there already, or is empty.
    bool Add(Ref<T> thing) {
        RemoveEmpty(things_);
        return thing && AddUnique(things_, thing);
    }
    bool Remove(Ref<T> thing) { return thing && RemoveFirst(things_, thing); }
    void Clear() { things_.clear(); }

    bool Contains(Ref<T> thing) const { return thing && bw::Contains(things_, thing); }
    int CountAlive() const { return Count(things_) - int(std::count(things_.begin(), things_.end(), nullptr)); }
    bool AnyAlive() const { return CountAlive() > 0; }
    /// A copy, so the set may change while it is walked.
    RefList<T> Alive() const {
        RefList<T> alive = things_;
        RemoveEmpty(alive);
        return alive;
    }

private:
    RefList<T> things_;
};

/// A small map that is walked in insertion order. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}
    bool operator==(const OrderedMap&) const = default;

    /// Null when absent.
    template <class K = Key>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    template <class K = Key>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K = Key>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    template <class K = Key>
    Value Get(const K& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Appends a default value when absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries_.emplace_back(key, Value{}).second;
    }
    bool Remove(const Key& key) {
        return RemoveIf([key](const Entry& entry) { return entry.first == key; });
    }
    template <class Predicate>
    bool RemoveIf(Predicate predicate) {
        return std::erase_if(entries_, predicate) > 0;
    }

    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace bw
