#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::town {

struct Layout;

/// Adds the root "Fixtures": the base's office and garage, and what each yard is known by: the store's warehouse and
/// stacks, the gravel pit's concrete plant, heaps and dump, the sawmill's shed and log piles. All are solid.
void BuildFixtures(Scene& scene, const Layout& layout);

} // namespace bw::town
