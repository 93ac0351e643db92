#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/catalogue/product.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/cargo/cargo_packer.h"
#include "game/machines/loose/dragable_product.h"

// Laying the cargo out: largest footprint first, each in the first free rectangle that holds it.
namespace bw {
namespace {

constexpr float kLeastFootprint = 0.01f; ///< Square metres below which a piece's packing size must be wrong.

std::string CargoNameOf(const DragableObject& piece) {
    const auto* const product = dynamic_cast<const DragableProduct*>(&piece);
    return product && product->product ? product->product->productName : std::string();
}

/// A piece whose fork pockets run along its length is laid out across the bed, with its pockets to the bed's sides,
/// where the forks that take it off come up beside the bed.
bool LaidAcross(const DragableObject& piece) { return piece.pockets == DragableObject::Pockets::Along; }

/// A piece's place on the floor, in the frame of the packing origin: metres across from the left side and forward from
/// the rear.
struct Laid {
    DragableObject* piece;
    Vec2 center, extent;
    bool turned;
};

/// Where across the bed a piece laid across lies, moved against the side towards which nothing lies beside it: the
/// layout fills the bed from its left, and a piece in the last row across may end short of the right side, where the
/// forks that come up beside the bed would then not reach under its middle.
float AgainstTheSide(const Laid& piece, const std::vector<Laid>& all, float width) {
    constexpr float kTouching = 0.01f; // Metres.
    const float left = piece.center.x - piece.extent.x / 2, right = piece.center.x + piece.extent.x / 2;
    if (left < kTouching) return piece.center.x;
    for (const Laid& other : all) {
        if (&other == &piece) continue;
        const bool besideIt = std::abs(other.center.y - piece.center.y) < (other.extent.y + piece.extent.y) / 2;
        if (besideIt && other.center.x > piece.center.x) return piece.center.x; // Between it and the right side.
    }
    return piece.center.x + (width - right);
}

} // namespace

Vec2 CargoContainer::Footprint(const DragableObject& piece) const {
    const Vec2 own{piece.GetPackingSizeX(), piece.GetPackingSizeY()};
    return LaidAcross(piece) ? Vec2{own.y, own.x} : own;
}

bool CargoContainer::LiesOutside(const DragableObject& piece) const {
    const Vec3 at = packingOrigin->InverseTransformPoint(piece.transform().position());
    const Vec2 half = Footprint(piece) / 2;
    return at.x + half.x < 0 || at.z + half.y < 0 || at.x - half.x > packingSpace.x || at.z - half.y > packingSpace.y;
}

void CargoContainer::BuildPackingList() {
    ForgetVanished();
    packingList = Pieces();
    for (int i = Count(packingList) - 1; i >= 0; --i) {
        const Ref<DragableObject> piece = packingList[std::size_t(i)];
        if (!piece || !piece->_rigidbody || piece->rc) {
            packingList.erase(packingList.begin() + i);
            continue;
        }
        const Vec2 footprint = Footprint(*piece);
        if (footprint.x * footprint.y < kLeastFootprint) throw BadCargoDataException();
        if (LiesOutside(*piece)) {
            RemoveFirst(cargoDragableObj, piece);
            packingList.erase(packingList.begin() + i);
        }
    }
    std::ranges::stable_sort(packingList, [&](const Ref<DragableObject>& a, const Ref<DragableObject>& b) {
        const Vec2 fa = Footprint(*a), fb = Footprint(*b);
        return fa.x * fa.y > fb.x * fb.y;
    });
}

void CargoContainer::PackCargo(bool adjustTransforms) {
    if (!packingOrigin) return;
    if (!transporting) BuildPackingList();
    CargoPackerNode floor(packingSpace);
    std::vector<Laid> laid;
    for (const Ref<DragableObject>& piece : packingList) {
        // What a closed bed holds keeps its place.
        if (!piece || !piece->_rigidbody || piece->_rigidbody->isKinematic()) continue;
        const Vec2 footprint = Footprint(*piece);
        const std::optional<CargoPackerNode::Placement> place = floor.Place(footprint);
        if (!place) throw NoCargoSpaceException(CargoNameOf(*piece));
        laid.push_back(
            {piece.get(), place->center, place->turned ? Vec2{footprint.y, footprint.x} : footprint, place->turned});
    }
    if (!adjustTransforms) return;
    for (Laid& piece : laid) {
        // Turned back along the bed only where it fits no other way.
        const bool across = LaidAcross(*piece.piece) && !piece.turned;
        if (across) piece.center.x = AgainstTheSide(piece, laid, packingSpace.x);
        PutInPlace(*piece.piece, piece.center, piece.turned != LaidAcross(*piece.piece));
    }
}

bool CargoContainer::TryPackCargo(bool adjustTransforms) {
    try {
        PackCargo(adjustTransforms);
        return true;
    } catch (const PackingFailure&) {
        return false;
    }
}

void CargoContainer::PutInPlace(DragableObject& piece, Vec2 center, bool turned) const {
    const Vec3 direction = packingOrigin->TransformDirection(turned ? kRight : kForward);
    const Quat rotation =
        piece.baseAxes == DragableObject::BaseAxes::XZ ? Quat::Look(direction, kUp) : Quat::Look(kUp, direction);
    const Vec3 floor = packingOrigin->TransformPoint({center.x, 0, center.y});
    piece.transform().SetPose({floor, rotation});
    // A piece on timbers or feet reaches below its pivot: it is lifted until those stand on the floor, or the bed
    // would throw it off as it pushes them out of its boards.
    float lowest = kInfinity;
    for (const Ref<Collider>& collider : piece.colliders)
        if (collider && !collider->isTrigger()) lowest = std::min(lowest, collider->bounds().min().y);
    if (lowest < floor.y) piece.transform().SetPosition(floor + kUp * (floor.y - lowest));
}

} // namespace bw
