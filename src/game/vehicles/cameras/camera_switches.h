#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Lets its camera post-process the picture at the highest graphics quality alone.
class PostProcessEnabler : public Component {
private:
    void OnEnable() override;
    void Apply();
};

/// Switches the fog while the map is shown, and back afterwards.
class CameraFogSetting : public Component {
public:
    bool enableFog = true; ///< The fog while the map is shown.
    bool previousFogState = false;

private:
    void OnEnable() override;
    void MapShown(bool shown);
};

/// Puts its own camera, an overlay, into the main camera's stack.
class CameraAttach : public Component {
private:
    void OnStart() override;
};

/// Marks a device with little memory in the preferences, once.
class CameraSettings : public Component {
public:
    static constexpr std::string_view kLowMemoryKey = "GraphicsQualityChanged";
    static constexpr int kLowMemoryMb = 550;

private:
    void OnCreate() override;
};

} // namespace bw
