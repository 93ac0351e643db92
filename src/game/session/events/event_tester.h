#pragma once

#include "engine/scene/component.h"

namespace bw {

/// A developer's check of the named events: it runs four of them every physics step, and stops listening to one after
/// another as the seconds pass, so the log shows them fall silent in turn.
class EventTester : public Component {
public:
    float startTime = -1; ///< Game seconds; -1 until it starts.

private:
    void OnStart() override;
    Routine RunAndDropInTurn();

    void OnTest1();
    void OnTest2(int a, int b);
    void OnBrakPaliwa();
    void OnPojazdZostalUruchomiony();
};

} // namespace bw
