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

private:
    int width_ = 1280;
    int height_ = 720;
};

} // namespace bw
