#pragma once

namespace bw {
class Object;
class UIDeliveryPlace;
} // namespace bw

// The rows of the store panels, apart from the panels that hold them.
namespace bw::screens {

void BuildStoreSideRow(Object& root);
/// A product on sale.
void BuildBuyRow(Object& root);
/// One of the company's stacks.
void BuildStackRow(Object& root);
/// A site, or the warehouse, in the delivery panel.
void BuildDeliverySiteRow(Object& root);
void BuildDeliveryWarehouseRow(Object& root);
/// A site, or the base, in the crane's panel.
void BuildCraneSiteRow(Object& root);
void BuildCraneBaseRow(Object& root);

} // namespace bw::screens
