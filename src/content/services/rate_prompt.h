#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::services {

/// The level's rating prompt: the object "Rate", active, with its three popups hidden.
void BuildRatePrompt(Scene& scene);

} // namespace bw::services
