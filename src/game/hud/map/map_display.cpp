/*
 * Turns touches on the map picture into calls on `uiMap`. A click becomes a texture pixel for
 * SelectItem, while drags go through Drag, which compares the event's pointer with the finger that
 * OnPointerDown chose to follow. That finger pans when alone; with two down it just leaves its
 * position in `firstPos`, and the other finger measures the pinch against it.
 */
#include "game/hud/map/map_display.h"

#include "engine/input/input.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widget_rect.h"
#include "game/hud/map/ui_map.h"

#include <cmath>

namespace bw {

void MapDisplay::OnCreate() {
    if (const Ref<TextureImage> picture = Get<TextureImage>()) renderTexture = picture->texture;
}

void MapDisplay::OnDisable() {
    // Closing the map under a finger sends no release; a touch left followed would block the next pan.
    touched = false;
    direction = {};
}

Vec2 MapDisplay::GetLocalCursor(const PointerEvent& event) const {
    const Ref<WidgetRect> rect = Get<WidgetRect>();
    if (!rect || !renderTexture || renderTexture->width() <= 0) return {};
    const Vec2 local = rect->ScreenToLocal(event.position);
    if (!rect->rect().Contains(local)) return {};
    const float width = rect->width();
    const float ratio = width / float(renderTexture->width());
    if (ratio <= 0) return {};
    // Shifts the origin to the lower left corner, then scales to the texture. With a rectangle 512
    // wide and a texture 1024 wide the ratio is 0.5, so the local point (-128, 64) becomes pixel
    // (768, 640).
    const float across = std::trunc(local.x) + std::trunc(width);
    const float up = std::trunc(local.y) + std::trunc(width * 0.5f);
    return {across / ratio, up / ratio};
}

void MapDisplay::OnPointerDown(const PointerEvent& event) {
    if (touched) return;
    touched = true;
    pointerID = event.pointerId;
    origin = event.position;
}

void MapDisplay::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != pointerID) return;
    touched = false;
    direction = {};
}

void MapDisplay::OnPointerClick(const PointerEvent& event) {
    if (!uiMap) return;
    const Vec2 pixel = GetLocalCursor(event);
    uiMap->SelectItem(pixel.x, pixel.y);
}

void MapDisplay::OnDrag(const PointerEvent& event) { Drag(event, int(Input::Fingers().size())); }

void MapDisplay::Drag(const PointerEvent& event, int fingers) {
    if (!uiMap) return;
    if (event.pointerId == pointerID) {
        if (fingers >= 2) {
            firstPos = event.position;
            return;
        }
        uiMap->MoveCamera(event.delta.x, event.delta.y);
        prevDist = kNoPinch;
        return;
    }
    if (fingers < 2) return;
    dist = Distance(firstPos, event.position);
    // The first pinch event after a one-finger step only records the distance. Later, 200 to 190
    // zooms by 190 / 200 * 20 = 19, and 190 to 200 by -19.
    if (prevDist != kNoPinch && std::abs(prevDist - dist) > zoomSensitivity) {
        // Fingers closing show more of the town.
        uiMap->Zoom(prevDist > dist ? dist / prevDist * zoomSpeed : -(prevDist / dist) * zoomSpeed);
    }
    prevDist = dist;
}

} // namespace bw
