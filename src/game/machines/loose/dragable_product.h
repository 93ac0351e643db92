#pragma once

#include "game/machines/loose/dragable_object.h"

namespace bw {

class Building;
class PlotObject;
class Product;

/// One bought piece of a product, lying in the world.
class DragableProduct : public DragableObject {
public:
    Ref<Product> product;
    Ref<PlotObject> plotObj; ///< The site that it belongs to, if any.
    Vec3 centerOfMassOffset;
    bool isInStoreBorders = false;

    /// Moves it to the building's place for this product. False when there is none.
    bool DeliverToConstr(Building& building);

    void OnConnect(bool transport) override;
    void OnDisconnect() override;

protected:
    void InitMark(MapIconPoint& mark) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Vec3 startCOM;
};

} // namespace bw
