#pragma once

#include "game/hud/screen_fade.h"

namespace bw {

/// The HUD's fade around teleports, deliveries and step changes. It answers the named fade events and those of the
/// event hub, and takes its speed from the session's configuration.
class FadeInOut : public ScreenFade {
private:
    void OnEnable() override;
    void OnStart() override;
    void NameNextTask() override;
};

} // namespace bw
