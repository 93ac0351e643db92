#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::services {

/// The objects of the outside services, which "PreMenu" makes once and which stay for the whole run, under the names
/// by which the game finds them.
void BuildServiceObjects(Scene& scene);

} // namespace bw::services
