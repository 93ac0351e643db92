#pragma once

#include "engine/scene/component.h"

namespace bw {

class DrawList;

/// A component that cameras draw while it is active and enabled.
class Visual : public Component {
public:
    /// All that are drawn now, in an order that depends only on what the game has done.
    static const std::vector<Visual*>& Live();

    /// Adds what it shows to one view's list. The view's mask has been checked.
    virtual void Collect(DrawList& list) const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    bool WakesFirst() const final { return true; }

    int slot_ = -1;
};

} // namespace bw
