#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::town {

struct Layout;

/// Adds what makes the town look lived in, none of which the game's rules need: houses and shops along the streets,
/// with walls that vehicles cannot pass; street lamps, signs and traffic lights; fences round the places; trees in the
/// gardens, the woods and the fields. Props of a kind are drawn together, cell by cell.
void BuildScenery(Scene& scene, const Layout& layout);

} // namespace bw::town
