#include "content/buildings/kit_bearers.h"

#include "content/models/forklift/forklift.h"
#include "content/models/palette.h"
#include "content/models/products/products.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/layers.h"

#include <algorithm>

namespace bw::buildings {
namespace {

constexpr float kWidth = 0.12f;    ///< Metres of a timber across.
constexpr float kForkRoom = 0.15f; ///< Metres between a fork and the timber beside it.

} // namespace

float BearerHeight() { return models::products::kForkPocket; }

void AddBearers(Object& piece, const Bounds& shape, Quat lying) {
    // Its box as it lies, about its pivot, along the axes of the row that it lies in.
    Bounds box{lying * shape.center, {}};
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f})
                box.Encapsulate(lying * (shape.center + shape.extents * Vec3{x, y, z}));
    const Vec3 size = box.size();
    // The timbers run across the piece's length, so that the forks go in across it too and it lies along a bed.
    const bool alongZ = size.z <= size.x;
    const float across = alongZ ? size.x : size.z, length = alongZ ? size.z : size.x;
    const float offset = std::min(models::forklift::kForkSpread / 2 + kForkRoom + kWidth / 2, across / 2 - kWidth / 2);
    const Vec3 timberSize{kWidth, BearerHeight(), length};
    const MeshPtr timber = Cached(MeshKey("kit bearer", timberSize.z), [timberSize](Model& m) {
        m.Box({0, -timberSize.y / 2, 0}, timberSize, palette::kTimber.Shaded(0.8f));
    });
    const Quat upright = Inverse(lying);
    const Quat turned = upright * (alongZ ? Quat{} : Quat::Yaw(90));
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 top = box.center + (alongZ ? Vec3{side * offset, 0, 0} : Vec3{0, 0, side * offset}) +
                         Vec3{0, box.min().y - box.center.y, 0};
        Object& bearer = piece.Child("Bearer").OnLayer(piece.layer()).At(upright * top);
        bearer.transform().SetLocalRotation(turned);
        bearer.Add<MeshRenderer>(timber);
        bearer.Add<BoxCollider>(timberSize, Vec3{0, -timberSize.y / 2, 0});
    }
}

} // namespace bw::buildings
