#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Shows the first tutorial page that is due, when the level starts.
class GameTutorial : public Component {
public:
    bool tutorialOn = false;
    int tutorialStage = 1;

private:
    void OnStart() override;
};

} // namespace bw
