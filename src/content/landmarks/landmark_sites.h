#pragma once

namespace bw {
class Object;
}

namespace bw::town {
struct Place;
}

namespace bw::landmarks {

/// The finished look of every landmark and contract, under the model names of the catalogue, and the list of the
/// contracts that the sites offer. Call it once the catalogue is loaded.
void RegisterLandmarkContent();

/// The site of a landmark or a timed contract on its place in the town, as `town/sites.toml` says: its rules, parking
/// spots, the box that counts who stands on it, its look before work and its icon on the map. A town built without
/// its catalogue has no sites.
void AddSite(Object& placeObject, const town::Place& place);

} // namespace bw::landmarks
