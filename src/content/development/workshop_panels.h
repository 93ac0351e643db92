#pragma once

namespace bw {
class Object;
class UIMapOld;
} // namespace bw

namespace bw::workshop {

/// The older company, template, shop and controls panels, each hidden until the older panel manager opens it.
void BuildOlderPanels(Object& ui);
/// The older map: the town's roads drawn as a picture that scrolls and zooms, with the sites' markers and three side
/// lists.
UIMapOld& BuildOlderMap(Object& ui);

} // namespace bw::workshop
