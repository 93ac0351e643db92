#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <limits>

namespace bw {

class AudioSource;

/// The sound of a container pouring out or filling: dirt out of a bucket, or into it as it bites, concrete down a
/// chute. It watches what the container holds and plays its loop while that keeps changing the one way, fading in and
/// out so that a pour never starts or stops with a click.
class FlowAudio : public Component {
public:
    enum class Flow { Out, In };

    Ref<AudioSource> source;     ///< Loops the pouring.
    Flow flow = Flow::Out;       ///< What is heard; the other way is silent.
    std::function<float()> held; ///< What is in the container now, in its own units.
    float leastFlow = 0.01f;     ///< Units a second below which nothing is heard to pour.
    float volume = 1;            ///< While it pours.
    float fadeSeconds = 0.2f;    ///< From silence to `volume`, and back.
    float pauseSeconds = 0.3f;   ///< A pour that stops for longer is over. Some pour in steps.

    bool pouring() const { return sincePoured_ < pauseSeconds; }

private:
    void OnEnable() override;
    void OnFrame() override;

    float last_ = 0;
    float sincePoured_ = std::numeric_limits<float>::infinity();
    float heard_ = 0; ///< Of `volume`, in 0..1.
};

} // namespace bw
