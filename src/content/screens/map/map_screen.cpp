/*
 * Builds the map's camera, its full screen, the corner map and the route's keeper, and wires them
 * to the components that run them. The camera has to come first, since the screen shows the
 * texture that it renders into. The screen then yields the `UIMap` that its own buttons call and
 * its filters refer to. The corner map needs that `UIMap` too, and the two end up linked both
 * ways. The route's keeper stands apart and needs only a parent and a place for its indicator.
 */
#include "content/screens/map/map_screen.h"

#include "content/screens/kit/frames.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/hud/map/map_display.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/map_key_pan.h"
#include "game/hud/map/map_navigation.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/map/ui_map_filter.h"
#include "game/hud/map/ui_small_map.h"
#include "game/layers.h"
#include "game/ui/widgets/button_extensions.h"

namespace bw::screens {
namespace {

using namespace theme;
using Type = MapIconPoint::MapIconType;

constexpr int kMapTextureSize = 1024;     ///< Pixels of each side of the map screen's picture.
constexpr int kSmallMapTextureSize = 512; ///< The corner map's, which covers a fraction of the screen.
constexpr float kDisplaySide = 600;       ///< Canvas units: what the body leaves at 1280x720.
constexpr float kListWidth = 520;
constexpr float kSlideSeconds = 0.2f;
constexpr float kCameraDamping = 4; ///< Share of a pan's speed lost in a second, so that a flick glides.
constexpr Color kMapGround = Color::Hex(0x2b3440);

/// A filter toggle over the list, on by default.
UIMapFilter& Filter(Slot slot, UIMap& map, std::string term, std::vector<Type> types) {
    UIToggle& toggle = Choice(slot, std::move(term));
    // Set silently and before the listener is attached, so building the screen sets off no
    // filtering.
    toggle.SetOnSilently(true);
    auto& filter = slot.object().Add<UIMapFilter>();
    filter.types = std::move(types);
    filter.uiMap = map;
    toggle.onValueChanged.authored.Add(&filter, &UIMapFilter::ValueChanged);
    map.filters.push_back(filter);
    return filter;
}

void BuildFilters(Slot slot, UIMap& map) {
    HorizontalLayout& filters = Row(slot, kS);
    // The four filters share out seven icon types, with none in two of them. A type left out here
    // would have no toggle of its own.
    Grow(Filter({filters, "Sites"}, map, "MAP_FILTER_SITES", {Type::PLOT, Type::CONTRACT}));
    Grow(Filter({filters, "Vehicles"}, map, "MAP_FILTER_VEHICLES", {Type::VEHICLE}));
    Grow(Filter({filters, "Places"}, map, "MAP_FILTER_PLACES", {Type::BASE, Type::STORE}));
    Grow(Filter({filters, "Loose"}, map, "MAP_FILTER_LOOSE", {Type::PRODUCT, Type::SNAPPABLE}));
}

/// The square picture, with its pivot at the middle of its right edge, and the camera's buttons over its corner.
void BuildDisplay(Slot slot, UIMap& map, Camera& camera) {
    slot.rect().SetSize({kDisplaySide, kDisplaySide});
    Image& frame = Panel(slot, kMapGround);
    auto& picture = Cover({frame, "Picture"}).object().Add<TextureImage>();
    // The picture takes the camera's target as it is now, so the target must exist before the
    // display is built.
    picture.texture = camera.target;
    picture.cornerRadius = kPanelRadius;
    picture.rect().SetPivot(anchor::kRight);
    auto& display = picture.object().Add<MapDisplay>();
    display.uiMap = map;

    VerticalLayout& tools = Column({frame, "Tools"}, kS);
    // The width is fixed at the touch size and the height follows the content, so another button
    // can be added without a new size.
    Floating(tools.rect()).Pin(anchor::kTopRight, {-kM, -kM}, {kTouchSize, 0}).FitContent(false, true);
    UIButton& zoomIn = IconButton({tools, "ZoomIn"}, "plus", Look::Glass);
    zoomIn.onClick.authored.Add(&map, &UIMap::ZoomIn);
    Shortcut(zoomIn, "MapZoomIn", anchor::kLeft);
    UIButton& zoomOut = IconButton({tools, "ZoomOut"}, "minus", Look::Glass);
    zoomOut.onClick.authored.Add(&map, &UIMap::ZoomOut);
    Shortcut(zoomOut, "MapZoomOut", anchor::kLeft);
    picture.object().Add<MapKeyPan>().uiMap = map;
    IconButton({tools, "MyPosition"}, "crosshairs-gps", Look::Glass)
        .onClick.authored.Add(&map, &UIMap::ShowPlayerPosition);
    IconButton({tools, "CurrentTask"}, "flag-checkered", Look::Glass)
        .onClick.authored.Add(&map, &UIMap::ShowCurrentTask);
}

/// The list beside the picture, which "IsVisible" slides in and out.
void BuildList(Slot slot, UIMap& map) {
    slot.rect().SetWidth(kListWidth);
    Panel(slot);
    VerticalLayout& column = Column(slot, kM, Insets::All(kM));
    BuildFilters({column, "Filters"}, map);
    ScrollView& list = Grow(ScrollList({column, "Items"}));
    map.scrollRect = list;
    map.itemsList = list.content->object();
    // A toggle group keeps at most one toggle on; allowing it to switch off lets the player fold
    // the selected row again and leave none selected.
    list.content->object().Add<ToggleGroup>().allowSwitchOff = true;

    auto& slide = slot.object().Add<Animator>();
    slide.unscaledTime = true;
    auto& group = slot.object().GetOrAdd<WidgetGroup>();
    // Only opacity and input change, while the object stays active and keeps its width, so the
    // picture beside it does not move. Input needs more than half: at 0.75 the list still reacts,
    // at 0.5 it no longer does.
    const auto show = [&group](float shown) {
        group.alpha = shown;
        group.interactable = shown > 0.5f;
    };
    // It starts shown, and glides out and back.
    AnimatorState& shown = slide.AddState("Shown");
    shown.clip.Drive([show](float) { show(1); });
    shown.To("Hiding").If("IsVisible", false);
    AnimatorState& hiding = slide.AddState("Hiding", kSlideSeconds);
    hiding.clip.Drive([show](float t) { show(1 - t); });
    hiding.To("Showing").If("IsVisible");
    hiding.To("Hidden").AtEnd();
    AnimatorState& hidden = slide.AddState("Hidden");
    hidden.clip.Drive([show](float) { show(0); });
    hidden.To("Showing").If("IsVisible");
    AnimatorState& showing = slide.AddState("Showing", kSlideSeconds);
    showing.clip.Drive(show);
    showing.To("Hiding").If("IsVisible", false);
    showing.To("Shown").AtEnd();
    // "Shown" leaves for "Hiding" when this is false, so it has to be true from the start for the
    // list to stay.
    slide.SetBool("IsVisible", true);
    map.showHideAnimator = slide;
}

} // namespace

Camera& BuildMapCamera(Object& root) {
    // The middle of the town at the camera's height, (4810, 600, 2703.5), turned to look straight
    // down.
    Object& holder = root.Child("MapCamera")
                         .At({(kTownMinX + kTownMaxX) / 2, kMapCameraHeight, (kTownMinZ + kTownMaxZ) / 2})
                         .Turned({90, 0, 0});
    auto& camera = holder.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 75;
    camera.nearClip = 1;
    // From a height of 600 the far plane lies 800 away, so ground down to 200 below zero is still
    // drawn.
    camera.farClip = kMapCameraHeight + 200;
    // Map icons are put on the first of these layers; objects on other layers stay out of the
    // picture.
    camera.cullingMask = LayerMask{layers::kMap, layers::kGround};
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kMapGround;
    camera.drawsShadows = camera.drawsFog = false;
    camera.depth = -10;
    camera.target = Texture::RenderTarget(kMapTextureSize, kMapTextureSize);
    auto& body = holder.Add<Rigidbody>();
    // The body is there to carry the speed of a pan, which the drag wears off; gravity would pull
    // the camera down from its height.
    body.useGravity = false;
    body.drag = kCameraDamping;
    return camera;
}

UIMap& BuildMapScreen(Slot slot, Camera& mapCamera) {
    const Page page = FullPage(slot, "MAP_TITLE");
    AnimateOpening(page.root);
    auto& map = page.root.Add<UIMap>();
    // The frame leaves this button unwired. Here it closes through `UIMap` instead of the kit's
    // `GoesBack`.
    page.back.onClick.authored.Add(&map, &UIMap::ClosePanel);
    // The key and button that open the map close it again.
    page.back.object().Add<UIInputButton>("Map");
    IconButton({page.header, "List"}, "format-list-bulleted", Look::Secondary)
        .onClick.authored.Add(&map, &UIMap::ShowHidePanel);

    map.renderTextureCam = mapCamera;
    map.mapCameraHeight = kMapCameraHeight;
    map.normalCameraSize = UISmallMap::kCameraSize;
    map.const_minX = kTownMinX;
    map.const_maxX = kTownMaxX;
    map.const_minZ = kTownMinZ;
    map.const_maxZ = kTownMaxZ;
    MapRowTemplates(map);

    // Picture, gap and list take 600 + 24 + 520 = 1144 canvas units, which the body has to hold at
    // the smallest canvas; centring splits what is left over.
    HorizontalLayout& content = Row({page.body, "Content"}, kL);
    Cover(content);
    content.alignment = anchor::kCenter;
    BuildDisplay({content, "Display"}, map, mapCamera);
    BuildList({content, "Side"}, map);
    page.root.SetActive(false);
    return map;
}

UISmallMap& BuildSmallMap(Slot slot, UIMap& map) {
    slot.rect().SetSize({kSmallMapSide, kSmallMapSide});
    // The whole corner map is the button that opens the map screen.
    UIButton& open = BlankButton(slot, Look::Glass, kSmallMapSide / 2);
    Shortcut(open, "Map", anchor::kBottomRight);
    auto& picture = Cover({slot.object(), "Picture"}).object().Add<TextureImage>();
    // A target of its own, apart from the map camera's. `UISmallMap` is given the same texture
    // below, so the picture shows what is rendered there.
    picture.texture = Texture::RenderTarget(kSmallMapTextureSize, kSmallMapTextureSize);
    picture.cornerRadius = kSmallMapSide / 2;
    // The picture, the rim and the north sign lie over the button, so each lets pointers through;
    // otherwise they would catch the taps meant for it.
    picture.takesPointers = false;
    Outline({slot.object(), "Rim"}, kInk.WithAlpha(0.6f), kSmallMapSide / 2, 3).takesPointers = false;
    Image& north = Icon({slot.object(), "North"}, "navigation", 28, kAccent);
    Floating(north.rect()).Pin(anchor::kTop, {0, -kS}, {28, 28});
    north.takesPointers = false;
    auto& small = slot.object().Add<UISmallMap>();
    small.normalMap = map;
    small.renderTexture = picture.texture;
    small.north = north.rect();
    map.smallMap = slot.object();
    return small;
}

MapNavigation& BuildMapNavigation(Object& root, Slot indicator) {
    auto& navigation = root.Child("MapNavigation").Add<MapNavigation>();
    navigation.lineColor = kAccent;
    // Pixels of the corner map's picture, which is half as wide as the map screen's.
    navigation.lineWidth = 12;
    Image& searching = Panel(indicator, kGlass, kControlRadius);
    Row(searching, kXs, Insets::Symmetric(kS, kXs)).alignment = anchor::kCenter;
    Icon({searching, "Icon"}, "directions", 20, kAccent);
    Label({searching, "Label"}, "MAP_SEEKING_ROUTE", kCaption);
    // The whole indicator starts hidden, and the keeper holds it to show while it seeks a route.
    navigation.calculating = indicator.object().Hidden();
    return navigation;
}

} // namespace bw::screens
