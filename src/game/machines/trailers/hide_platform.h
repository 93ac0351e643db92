#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;

/// Hides a bed's side platforms while it is open. It answers to "Platforms", whichever vehicle is driven.
class HidePlatform : public Component {
public:
    RefList<Object> platforms;
    bool isOpen = false;

private:
    void OnEnable() override;
    void SteerEvent(const std::string& action, float value);

    Ref<Animator> anim; ///< Has the states "Open" and "Close".
};

} // namespace bw
