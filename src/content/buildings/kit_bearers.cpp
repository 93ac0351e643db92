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

void AddBearers(Object& piece, const Bounds& shape) {
    const Vec3 size = shape.size();
    const float offset = std::min(models::forklift::kForkSpread / 2 + kForkRoom + kWidth / 2, size.x / 2 - kWidth / 2);
    const Vec3 box{kWidth, BearerHeight(), size.z};
    const MeshPtr timber = Cached(MeshKey("kit bearer", box.z), [box](Model& m) {
        m.Box({0, -box.y / 2, 0}, box, palette::kTimber.Shaded(0.8f));
    });
    for (const float side : {-1.0f, 1.0f}) {
        Object& bearer = piece.Child("Bearer").OnLayer(piece.layer()).At({shape.center.x + side * offset, 0, shape.center.z});
        bearer.Add<MeshRenderer>(timber);
        bearer.Add<BoxCollider>(box, Vec3{0, -box.y / 2, 0});
    }
}

} // namespace bw::buildings
