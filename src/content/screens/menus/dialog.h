#pragma once

#include "engine/scene/template.h"

namespace bw {
class ModalWindow;
} // namespace bw

namespace bw::screens {

/// The scene's one shared dialog, as the last child of `canvas`. Its object stays active; only its frame is hidden.
ModalWindow& BuildModalWindow(Object& canvas);

/// The buttons of the dialog's row: the answer that goes ahead, the one that changes nothing, and the one that
/// destroys something.
const Template& DialogYesButton();
const Template& DialogNoButton();
const Template& DialogDangerButton();

} // namespace bw::screens
