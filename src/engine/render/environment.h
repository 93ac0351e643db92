#pragma once

#include "engine/core/per_app.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bw {

/// The light that casts shadows. It shines along its object's +z. With none active, a default afternoon sun shines.
class Sun : public Component {
public:
    static constexpr Color kAfternoonColor = Color::Hex(0xfff3dc);
    static constexpr Vec3 kAfternoonEuler{46, -38, 0};

    Color color = kAfternoonColor;
    float intensity = 1;

    /// The one that was enabled last.
    static Ref<Sun> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }
};

/// Turns the clouds with its object.
class Sky : public Component {
public:
    static Ref<Sky> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }
};

/// What holds for every picture: the air, the quality level and the shaders' global values.
struct Environment {
    static constexpr int kLowQuality = 1, kMediumQuality = 2, kHighQuality = 3;

    bool fog = true;
    float fogStart = 60;          ///< Metres.
    float fogHalfDistance = 1100; ///< Metres beyond the start at which half of a colour is lost.
    Color zenithColor = Color::Hex(0x4a90dc);
    Color horizonColor = Color::Hex(0xcfe4f0); ///< Also of the fog.
    int qualityLevel = kMediumQuality;         ///< Low has no shadows; high has finer ones and smoother edges.

    /// Values for every material that lacks its own. "_SnowStrength", 0 to 1, whitens what gathers snow; "_SnowRange"
    /// is how steep a slope it still lies on, 0 to 1, and "_SnowBorder" how soft its edge is.
    Material globals;

    static Environment& Current() { return PerApp<Environment>(); }
};

} // namespace bw
