/*
 * Compares the last used device with the one shown at each frame; an empty `shownFor_` equals no
 * device, so enabling forces a refresh.
 */
#include "game/ui/widgets/key_hint.h"

#include "engine/input/input_map.h"
#include "engine/widgets/graphics/text.h"

namespace bw {

void KeyHint::OnFrame() {
    if (shownFor_ != Input::LastDevice()) Show();
}

void KeyHint::Show() {
    shownFor_ = Input::LastDevice();
    const std::string caption = InputMap::Caption(actionName, *shownFor_);
    label->SetText(caption);
    cap->SetActive(!caption.empty());
}

} // namespace bw
