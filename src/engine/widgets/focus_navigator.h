#pragma once

#include "engine/widgets/focus.h"

namespace bw {

/// Moves the focus through the top scope by keys and controllers.
class FocusNavigator {
public:
    RefSet<FocusScope> scopes;
    Ref<FocusScope> topScope;
    Ref<Selectable> current;
    Color ringColor = kWhite;

    /// Before the mapped actions are read, since their context follows from it.
    void ChooseScope();
    void Update();
    void SetFocus(Ref<Selectable> control);

private:
    RefList<Selectable> Candidates() const;
    bool CanHoldFocus(Ref<Selectable> control) const;
    void TakeUp();
    /// The direction that is to be followed in this tick; zero for none. A held one repeats.
    Vec2 ReadDirection();
    void Move(Vec2 direction);

    Vec2 heldDirection_;
    int heldTicks_ = 0;
};

} // namespace bw
