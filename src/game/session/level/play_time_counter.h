#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Counts the company's play time, a second each game second.
class PlayTimeCounter : public Component {
private:
    void OnStart() override;
    void OnDisable() override;
    Routine CountSeconds();
    static void AddSecond();
};

} // namespace bw
