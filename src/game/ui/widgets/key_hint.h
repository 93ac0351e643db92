#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <optional>

namespace bw {

class Text;

/// Shows the key or controller button of a control while that device is in use.
class KeyHint : public Component {
public:
    std::string actionName; ///< An entry of the bindings file.
    Ref<Object> cap;        ///< Hidden for touch, and when the device has no binding.
    Ref<Text> label;

private:
    /// Shows it at the next frame, which comes before the next picture, and once the builder has wired it.
    void OnEnable() override { shownFor_.reset(); }
    void OnFrame() override;
    void Show();

    std::optional<InputDevice> shownFor_;
};

} // namespace bw
