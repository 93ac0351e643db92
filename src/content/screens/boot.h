#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::screens {

/// The first scene: the registry of named events and the input manager, which both stay for the whole run. It goes
/// straight on to "PreMenu".
void BuildBoot(Scene& scene);

} // namespace bw::screens
