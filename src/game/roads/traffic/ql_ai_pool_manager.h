#pragma once

#include "engine/scene/component.h"

#include <deque>

namespace bw {

/// The cars that are not on the road. They begin as its object's inactive children.
class QLAIPoolManager : public Component {
public:
    static Ref<QLAIPoolManager> GetInstance();

    /// The car that has waited longest; none when the pool is empty.
    Ref<Object> GetItem();
    /// Takes a car back, unless it is here already.
    void SetItem(Object& car);
    int waiting() const { return Count(queue); }

private:
    void OnCreate() override;

    std::deque<Ref<Object>> queue;
};

} // namespace bw
