/*
 * Gives catalogue items a picture of their model, or their sheet icon when they have no model. The
 * sprites live in one map for the whole app, so repeated requests for an item share one sprite.
 */
#include "engine/core/per_app.h"
#include "engine/render/portrait.h"
#include "engine/widgets/graphics/sprite.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/vehicles/vehicle_type.h"

#include <map>

namespace bw {
namespace {

constexpr int kIconWidth = 320, kIconHeight = 240;

/// One sprite for each model, whose picture is drawn when an image first shows it, and then kept.
struct ModelIcons {
    // Callers keep references to these sprites, so the container must not move its elements when
    // it grows; `std::map` does not.
    std::map<std::string, Sprite, std::less<>> sprites;
};

template <class Item>
Ref<Sprite> PictureOrSheet(std::string_view kind, const Item& item, const Template& model) {
    // The explicit `<Item>` selects the template. A plain call would prefer the overload for the
    // item's own type, which leads back here without end.
    if (!model) return IconOf<Item>(item);
    auto& sprites = PerApp<ModelIcons>().sprites;
    // The kind keeps items of equal name apart, as in "vehicle/Crane" and "product/Crane".
    const std::string key = std::string(kind).append("/").append(item.name);
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    Sprite& sprite = sprites[key];
    sprite.name = item.iconName;
    // The model is captured by value because the drawing happens after this call has returned.
    sprite.art = Sprite::Picture{.make = [model] { return PictureOf(model, kIconWidth, kIconHeight); },
                                 .aspect = float(kIconWidth) / kIconHeight};
    return sprite;
}

} // namespace

Ref<Sprite> IconOf(const VehicleObject& vehicle) {
    // The model without its machinery, when the content has one: it is what the dealer shows turning.
    const Template model = vehicle.GetModel();
    return PictureOrSheet("vehicle", vehicle, model ? model : vehicle.GetTemplate());
}

Ref<Sprite> IconOf(const Product& product) { return PictureOrSheet("product", product, product.GetTemplate()); }

Ref<Sprite> IconOf(const BuildingProject& project) {
    return PictureOrSheet("project", project, project.GetSecondModel());
}

Ref<Sprite> IconOf(const VehicleType& type) {
    Ref<VehicleObject> first;
    // Picks the lowest level among the category's vehicles that have a model. Only a strictly
    // lower level replaces the choice, so the first one loaded wins a tie.
    for (const Ref<VehicleObject> model : Resources::LoadAll<VehicleObject>(Folders::kVehicles))
        if (model->vehicleType == &type && (model->GetModel() || model->GetTemplate()) &&
            (!first || model->vehicleLevel < first->vehicleLevel))
            first = model;
    return first ? IconOf(*first) : IconOf<VehicleType>(type);
}

} // namespace bw
