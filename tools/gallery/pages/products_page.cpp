#include "content/models/products/products.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildProductsPage(Stage& stage) {
    // In a row across the view, as a yard lays them out, short pallets in front of the long bundles.
    float x = -4.5f;
    for (const models::products::Piece& piece : models::products::Pieces()) {
        const bool pallet = piece.size.z < 1.5f;
        stage.Place(std::string(piece.name), {x, 0, pallet ? 2.5f : 0}, 20).Add<MeshRenderer>(piece.mesh());
        x += pallet ? 2.0f : 1.6f;
    }
    const Vec3 middle = Stage::kCenter + Vec3{-0.3f, 0.4f, 1.0f};
    stage.Look({"yard", middle + Vec3{6.5f, 5.5f, 11.5f}, middle, 30});
    stage.Look({"close", middle + Vec3{4.0f, 1.8f, 5.5f}, middle + Vec3{3.2f, 0.1f, 1.8f}, 30});
}

} // namespace bw::gallery
