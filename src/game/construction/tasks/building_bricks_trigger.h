#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace bw {

class BuildingBrickWalls;
class DragableObject;
class DragableProduct;
class Product;
class RoofBuilding;

/// A place for one pallet on a wall or a roof. It shows a ghost, and takes the pallet that is released near it.
class BuildingBricksTrigger : public Component {
public:
    enum class State { Inactive, Active, Ready };

    float maxDist = 3; ///< Metres within which a release counts.

    State state = State::Active;
    RefList<Product> brickProduct;       ///< What it takes.
    Ref<Object> brickObject;             ///< The ghost.
    Ref<DragableProduct> currentProduct; ///< The matching pallet that the player is carrying.

    void Init();
    void ChangeModel(Ref<Product> prod);
    void ChangeColorActivate();
    void ChangeColorPrepareToSnapp();
    void ChangeColorDeactivate();
    void ChangeColor(Color color) const;
    /// Shows the pallet as delivered, and takes no other.
    void SnappAndDisable();

private:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ShowModelOf(Ref<Product> prod);
    void LookForPallet(const RefList<DragableObject>& carried);
    void FollowPallet();
    void HandPalletOver();

    Ref<BuildingBrickWalls> buildingWalls_;
    Ref<RoofBuilding> roofBuilding_;
    Ref<Product> lastProd_;
    bool inited_ = false;
};

} // namespace bw
