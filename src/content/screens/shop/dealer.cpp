/*
 * Wires the widgets that dealer_layout.cpp builds to the dealer's components. The page is built
 * once and comes back hidden. Its rows, and the specification lines inside a row, are handed over
 * as templates instead: the dealer holds the row template and a row holds the line template.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/shop/dealer_layout.h"
#include "content/screens/shop/shop_screens.h"
#include "engine/widgets/controls/scroll_view.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ui/dealer/ui_dealer.h"
#include "game/ui/widgets/ui_specs_item.h"

namespace bw::screens {
namespace {

void BuildSpecLine(Object& root) {
    auto& line = root.Add<UISpecsItem>();
    BuildSpecLineLayout(root, line.specName, line.specValue);
}

void BuildVehicleRow(Object& root) {
    auto& row = root.Add<UIDealerItem>();
    const DealerRowParts parts = BuildDealerRowLayout(root);
    row.vehicleIcon = parts.picture;
    row.vehicleName = parts.name;
    row.vehicleShortDescription = parts.shortDescription;
    row.specsContainer = parts.specs;
    row.specsItem = Template("SpecLine", BuildSpecLine);
    row.buyButton = parts.buy;
    row.price = parts.price;
    row.possess = parts.owned;
}

} // namespace

UIDealer& BuildDealer(Object& canvas, Ref<VehiclesList> vehicles) {
    const DealerPageParts page = BuildDealerPageLayout(canvas);
    GoesBack(page.back);
    auto& dealer = page.root.Add<UIDealer>();
    dealer.vehiclesList = vehicles;
    dealer.vehicleItem = Template("VehicleRow", BuildVehicleRow);
    dealer.scroll = page.list;
    // Rows belong under the scroll view's content object, not under the view itself, so that they
    // move with the list.
    dealer.vehiclesListContainer = page.list.content->object();
    return dealer;
}

} // namespace bw::screens
