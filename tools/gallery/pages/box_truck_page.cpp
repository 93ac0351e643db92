#include "content/models/boxtruck/box_truck.h"
#include "gallery/pages.h"
#include "gallery/stage.h"

namespace bw::gallery {

void BuildBoxTruckPage(Stage& stage) {
    using namespace models::boxtruck;
    Object& shut = stage.Place("Box truck");
    BuildBoxTruck(shut);
    stage.LookAround("", shut);

    // Beside it, a second one with its doors open, as it stands to be loaded.
    Object& open = stage.Place("Open box truck", {8, 0, 0});
    BuildBoxTruck(open);
    open.FindDescendant(kLeftDoor)->transform().SetLocalEuler({0, 0, 179});
    open.FindDescendant(kRightDoor)->transform().SetLocalEuler({0, 0, -179});
    open.FindDescendant(kBackDoor)->transform().SetLocalEuler({-179, 0, 0});
    stage.LookAround("open-", open);
}

} // namespace bw::gallery
