#include "content/goods/product_pieces.h"

#include "content/models/products/products.h"
#include "content/sounds/machine_audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/product.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"

namespace bw::goods {
namespace {

constexpr float kEyeMass = 20;    ///< Kilograms: light, so that a hook's rope does not swing the load.
constexpr float kEyeHeight = 0.3f; ///< Metres above the load, where the slings meet.

} // namespace

void BuildPiece(Object& root, int index) {
    const models::products::Piece& piece = models::products::Pieces()[std::size_t(index)];
    root.OnLayer(layers::kProduct);
    auto& body = root.Add<Rigidbody>(piece.mass);
    body.SetCenterOfMass({0, piece.size.y * 0.4f, 0});
    root.Child("Model").OnLayer(layers::kProduct).Add<MeshRenderer>(piece.mesh());
    // The load and what it stands on, with room between for the forks.
    for (const Bounds& part : models::products::SolidParts(piece))
        root.Child("Collider").OnLayer(layers::kProduct).At(part.center).Add<BoxCollider>(part.size());

    Object& eye = root.Child("Eye").OnLayer(layers::kProduct).At({0, piece.size.y + kEyeHeight, 0});
    auto& eyeBody = eye.Add<Rigidbody>(kEyeMass);
    eyeBody.SetInertiaBox(kOne * 0.3f);
    eye.Add<FixedJoint>().SetConnectedBody(body);

    auto& dragable = root.Add<DragableProduct>();
    dragable.product = Resources::Load<Product>(std::string(Product::kTemplateFolder) + std::string(piece.name));
    dragable.toConnect = eyeBody;
    dragable.baseAxes = DragableObject::BaseAxes::XZ;
    dragable.packingSize = {piece.size.x, piece.size.z};
    // A pallet's runners run along its length, and the forks go in between them.
    dragable.pockets = piece.footing == models::products::Footing::Pallet ? DragableObject::Pockets::Along
                                                                          : DragableObject::Pockets::Across;
    sounds::AddSetDownSound(root);
}

void RegisterProductPieces() {
    const auto pieces = models::products::Pieces();
    for (int i = 0; i < int(pieces.size()); ++i)
        Resources::AddTemplate(std::string(Product::kTemplateFolder) + std::string(pieces[std::size_t(i)].name),
                               [i](Object& root) { BuildPiece(root, i); });
}

} // namespace bw::goods
