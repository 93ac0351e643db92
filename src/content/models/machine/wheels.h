#pragma once

#include "content/models/palette.h"
#include "engine/modelling/model.h"

namespace bw::models {

enum class Tread {
    Road,    ///< Low blocks, for trucks.
    OffRoad, ///< Deep chevrons and a small rim, for loaders, dumpers and forklifts.
    Car,     ///< Smooth, with a large rim, for the town's cars.
};

/// About its middle, with the axle along x. Both faces are alike, so it fits either side. 450 to 600 triangles.
MeshPtr Wheel(float radius, float width, Tread tread = Tread::Road, Color rim = palette::kChrome);
/// An arch over the wheel, or over a row of wheels, from the rearmost hub to the foremost.
void AddMudguard(Model& m, Vec3 rearHub, Vec3 frontHub, float wheelRadius, float width, Color color = palette::kCharcoal);
/// A beam with a differential, between two hubs.
void AddAxle(Model& m, Vec3 rightHub, float radius = 0.08f);

} // namespace bw::models
