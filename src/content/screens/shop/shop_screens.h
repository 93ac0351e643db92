#pragma once

namespace bw {
class Object;
class UIDealer;
class VehiclesList;
} // namespace bw

// The HUD's panels of the shop and the projects.
namespace bw::screens {

/// The dealer: a scrolling list of the vehicles on sale, with a buy button or an owned mark on each.
UIDealer& BuildDealer(Object& canvas, VehiclesList& vehicles);

} // namespace bw::screens
