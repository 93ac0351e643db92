#pragma once

#include "engine/core/geometry.h"
#include "engine/core/per_app.h"

namespace bw {

/// The size of the picture in pixels, whether or not one is drawn. Whoever runs the engine keeps it up to date.
class Screen {
public:
    static int width() { return PerApp<Screen>().width_; }
    static int height() { return PerApp<Screen>().height_; }
    static Vec2 size() { return {float(width()), float(height())}; }
    static void SetSize(int width, int height) {
        PerApp<Screen>().width_ = width < 1 ? 1 : width;
        PerApp<Screen>().height_ = height < 1 ? 1 : height;
    }
    /// The part that no notch or rounded corner hides, as fractions of the size, from the bottom left.
    static Rect safeArea() { return PerApp<Screen>().safeArea_; }
    static void SetSafeArea(Rect area) { PerApp<Screen>().safeArea_ = area; }

private:
    Rect safeArea_{0, 0, 1, 1};
    int width_ = 1280;
    int height_ = 720;
};

} // namespace bw
