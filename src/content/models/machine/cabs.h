#pragma once

#include "content/models/palette.h"
#include "engine/modelling/model.h"

namespace bw::models {

/// A seated worker in a hard hat and a bright vest, with his hands out in front. The origin is under his hips, on the
/// cushion; his eyes are at `kDriverEyes`, and his hat ends 0.95 m up.
MeshPtr Driver();
inline constexpr Vec3 kDriverEyes{0, 0.76f, 0.1f};

/// `at` is the middle of the cushion's top.
void AddSeat(Model& m, Vec3 at);
/// Where the hands of a driver on that seat are.
void AddSteeringWheel(Model& m, Vec3 seat);

/// The dashboard under a windscreen, with a hood of two dials before the driver and a screen and lamps beside them.
/// It rises towards the driver where the glass sits low, so that the driver's view always shows it.
struct Dashboard {
    Vec3 seat;        ///< The driver's, as for `AddSeat`.
    float width = 2;  ///< Across the cab.
    float front = 1;  ///< z of the windscreen's foot,
    float bottom = 1; ///< and its height.
    Color color = palette::kCharcoal;
};
void AddDashboard(Model& m, const Dashboard& dash);

/// Windows all round, with pillars and a roof: the top of any cab or car.
struct Glasshouse {
    float width = 2;
    float bottom = 1, top = 1.8f;
    float rear = -1, front = 1;           ///< z, at the bottom.
    float rearRake = 0, frontRake = 0.2f; ///< How far the top is set in at each end.
    float sideRake = 0.06f;
    float pillar = 0.08f; ///< Thickness.
    Color pillarColor = palette::kCharcoal;
    Color roofColor = palette::kYellow;
};
void AddGlasshouse(Model& m, const Glasshouse& shape);

/// The tall, glazed one-seat cab of an excavator, crane, loader or roller. Its origin is the middle of its floor.
struct OperatorCab {
    Vec3 size{1.05f, 1.6f, 1.45f};
    Color color = palette::kYellow;
    bool steeringWheel = false; ///< Otherwise two levers.
    bool withDriver = true;     ///< Leave him out to show a `Driver` of one's own at `seat`.

    constexpr Vec3 seat() const { return {0, 0.42f, -size.z * 0.15f}; }
};
void AddOperatorCab(Model& m, const OperatorCab& cab);

} // namespace bw::models
