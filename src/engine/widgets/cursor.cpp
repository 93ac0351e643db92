/*
 * Turns a vector sprite into a native SDL cursor and remembers the sprite and cursor for each app.
 * Setting the sprite that is already current does nothing.
 */
#include "engine/widgets/cursor.h"

#include "engine/core/per_app.h"
#include "engine/widgets/graphics/bitmap.h"
#include "engine/widgets/graphics/sprite.h"

#include <SDL.h>

namespace bw {
namespace {

constexpr int kCursorPixels = 32;

struct CursorState {
    Ref<Sprite> sprite;
    SDL_Cursor* native = nullptr; ///< SDL frees the last one when the window closes.
};

SDL_Cursor* MakeNative(const Sprite& sprite, Vec2 hotSpot) {
    // Other art yields null, for which `Set` falls back to the default cursor.
    const auto* svg = std::get_if<Sprite::Svg>(&sprite.art);
    if (!svg) return nullptr;
    Bitmap bitmap = RenderSvg(svg->source, kCursorPixels);
    // The surface borrows the bitmap's pixels, four bytes each, so the bitmap must outlive it. SDL
    // makes its own cursor image from them, after which the surface can go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, int(hotSpot.x), int(hotSpot.y));
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

void Cursor::Set(Ref<Sprite> sprite, Vec2 hotSpot, Mode /*mode*/) {
    CursorState& state = PerApp<CursorState>();
    if (std::exchange(state.sprite, sprite) == sprite || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Cursor* previous = std::exchange(state.native, sprite ? MakeNative(*sprite, hotSpot) : nullptr);
    // The new cursor is put in place before the previous one is freed, so the one in use is never
    // the one destroyed. SDL ignores a null in `SDL_FreeCursor`.
    SDL_SetCursor(state.native ? state.native : SDL_GetDefaultCursor());
    SDL_FreeCursor(previous);
}

Ref<Sprite> Cursor::Current() { return PerApp<CursorState>().sprite; }

} // namespace bw
