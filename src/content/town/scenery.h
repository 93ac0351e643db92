#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::town {

struct Layout;

/// The town's buildings stand whatever the quality; its decoration may be left out on a slow device.
enum class SceneryPart {
    Buildings,  ///< Houses and shops along the streets, with walls that vehicles cannot pass, and traffic lights.
    Decoration, ///< Street lamps and signs, fences round the places, and trees in the gardens, woods and fields.
};

/// Adds what makes the town look lived in. Props of a kind are drawn together, cell by cell.
void BuildScenery(Scene& scene, const Layout& layout, SceneryPart part);

} // namespace bw::town
