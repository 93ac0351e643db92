/*
 * Packs rectangles by walking a tree of floor pieces: Place finds the first free leaf through
 * GetFittingNode, and AddObject then splits that leaf in two.
 */
#include "game/machines/cargo/cargo_packer.h"

namespace bw {

std::optional<CargoPackerNode::Placement> CargoPackerNode::Place(Vec2 footprint) {
    CargoPackerNode* const node = GetFittingNode(footprint);
    if (!node) return std::nullopt;
    // Turned only when the footprint does not fit as it is.
    const bool turned = !node->Holds(footprint);
    const Vec2 extent = turned ? Vec2{footprint.y, footprint.x} : footprint;
    const Vec2 center = node->origin + extent / 2;
    node->AddObject(extent);
    return Placement{center, turned};
}

CargoPackerNode* CargoPackerNode::GetFittingNode(Vec2 footprint) {
    if (isOccupied) {
        if (CargoPackerNode* const ahead = left->GetFittingNode(footprint)) return ahead;
        return right->GetFittingNode(footprint);
    }
    const bool fits = Holds(footprint) || Holds({footprint.y, footprint.x});
    return fits ? this : nullptr;
}

// Extent 1.2 by 1 on a 2.4 by 6 floor leaves 1.2 by 5 ahead and 1.2 by 6 beside. Free leaves are
// never merged, so a footprint must fit within one.
void CargoPackerNode::AddObject(Vec2 extent) {
    isOccupied = true;
    left = std::make_unique<CargoPackerNode>(Vec2{extent.x, height - extent.y}, origin + Vec2{0, extent.y});
    right = std::make_unique<CargoPackerNode>(Vec2{width - extent.x, height}, origin + Vec2{extent.x, 0});
}

} // namespace bw
