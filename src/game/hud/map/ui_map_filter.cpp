/*
 * Keeps a toggle's look and the map's rows in step. ValueChanged restyles the toggle through its
 * animator, then calls CheckFilters on the map, which asks isActive of its filters again.
 */
#include "game/hud/map/ui_map_filter.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/toggle.h"
#include "game/hud/map/ui_map.h"

namespace bw {

void UIMapFilter::OnCreate() { toggle = Get<Toggle>(); }

// Looks the toggle up on demand, since the map may ask isActive before OnCreate has run.
Ref<Toggle> UIMapFilter::OwnToggle() {
    if (!toggle) toggle = Get<Toggle>();
    return toggle;
}

bool UIMapFilter::isActive() {
    const Ref<Toggle> own = OwnToggle();
    return own && own->isOn();
}

void UIMapFilter::SetActive(bool active) {
    if (const Ref<Toggle> own = OwnToggle()) own->SetOnSilently(active);
    if (animator) animator->SetBool("IsActive", active);
}

void UIMapFilter::OnEnable() {
    if (animator) animator->SetBool("IsActive", isActive());
}

void UIMapFilter::ValueChanged() {
    if (animator) animator->SetBool("IsActive", isActive());
    if (uiMap) uiMap->CheckFilters();
}

} // namespace bw
