#pragma once

#include "content/models/palette.h"
#include "engine/modelling/model.h"
#include "engine/render/material.h"

namespace bw::models {

/// One crawler track. Its origin is on the ground, under its middle.
struct TrackShape {
    float length = 2.6f;
    float height = 0.6f;
    float width = 0.4f;
};

/// The belt alone, to be shown in `TrackMaterial`.
MeshPtr TrackBelt(TrackShape shape);
/// A new one each time. Raising `textureOffset.y` by 1 runs the belt a metre forwards, and looks as 0 does.
MaterialPtr TrackMaterial();
/// What the belt runs on: beam, sprocket, idler and rollers.
void AddTrackFrame(Model& m, TrackShape shape, Color color = palette::kCharcoal);

} // namespace bw::models
