#include "game/hud/map/rows/map_item.h"

#include "engine/animation/animator.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/layout/layout_group.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/ui_map.h"
#include "game/services/analytics/ql_analytics.h"

#include <cmath>

namespace bw {
namespace {

std::string_view TypeName(MapIconPoint::MapIconType type) {
    using Type = MapIconPoint::MapIconType;
    switch (type) {
    case Type::STORE: return "STORE";
    case Type::PLOT: return "PLOT";
    case Type::VEHICLE: return "VEHICLE";
    case Type::CONTRACT: return "CONTRACT";
    case Type::BASE: return "BASE";
    case Type::PRODUCT: return "PRODUCT";
    case Type::SNAPPABLE: return "SNAPPABLE";
    case Type::OTHER: break;
    }
    return "OTHER";
}

} // namespace

void MapItem::OnCreate() {
    animator = Get<Animator>();
    layoutElement = Get<LayoutElement>();
}

void MapItem::StateChanged() {
    const bool selected = toggle && toggle->isOn();
    if (animator) animator->SetBool("IsVisible", selected);
    animate = true;
    if (uiMap) uiMap->ItemStateChanged(*this);
    if (!selected) return;
    const std::string header = headerText ? headerText->text() : "Unknown";
    const std::string_view type = iconPoint ? TypeName(iconPoint->type) : TypeName(MapIconPoint::MapIconType::OTHER);
    QLAnalytics::Firebase_LogSelectContent(std::string("MapIcon_") + std::string(type), header);
}

void MapItem::OnFrame() {
    if (!animate || !layoutElement) return;
    // A lot's row hides its description but shows its buttons there, which the next row would cover if it stayed
    // closed: only a row with nothing at all to show in its details stays closed.
    const bool described = descriptionText && descriptionText->object().activeInHierarchy();
    const bool collapsed = isNarrow || (!described && !ShowsOtherDetails());
    layoutElement->SetPreferredHeight(collapsed ? kCollapsedHeight
                                                : std::floor(DetailsHeight() * animationValue + kCollapsedHeight));
}

bool MapItem::ShowsOtherDetails() const {
    if (!detailsContainer) return false;
    for (const Ref<Object> child : detailsContainer->object().children())
        if (child->activeSelf() && (!descriptionText || child != &descriptionText->object())) return true;
    return false;
}

float MapItem::DetailsHeight() const {
    if (!detailsContainer) return 0;
    // The list squeezes the details of a row that has not grown yet: measure what they ask for, not what they got.
    if (const Ref<LayoutGroup> group = detailsContainer->Get<LayoutGroup>()) return group->PreferredExtent(1);
    return detailsContainer->height();
}

void MapItem::Describe(const std::string& term) {
    if (headerText) headerText->SetText(Localization::Translate(term));
    if (descriptionText) descriptionText->SetText(Localization::Translate(term + "_DESCRIPTION"));
}

void MapItem::ShowIcon(Ref<Sprite> sprite) {
    if (icon && sprite) icon->sprite = sprite;
}

void MapItem::Rebind(Ref<Button> button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(this, std::move(action));
}

} // namespace bw
