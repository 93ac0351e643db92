/*
 * Passes `androidUrl` unchanged to the device layer on each click.
 */
#include "engine/platform/device.h"
#include "game/ui/widgets/button_extensions.h"

namespace bw {

void OpenDevPage::OnPointerClick(const PointerEvent& /*event*/) { Device::OpenUrl(androidUrl); }

} // namespace bw
