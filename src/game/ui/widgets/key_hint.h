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
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void Show();

    InputDevice shownFor_ = InputDevice::Touch;
};

} // namespace bw
