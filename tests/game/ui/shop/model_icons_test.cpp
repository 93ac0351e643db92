/*
 * Checks which icon IconOf gives for a vehicle, a product and a kind of vehicle. The assets are
 * registered by path, and a renderable template is added only where a test wants a model, so that
 * template decides between a drawn picture, a sheet icon and nothing. Answers can be kept between
 * calls, so the order of the steps inside a test matters.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/widgets/graphics/sprite.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/vehicles/vehicle_type.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class ModelIconsTest : public EngineTest {
protected:
    // The template is registered under the same name as modelPath, so withModel alone decides
    // whether the vehicle can be drawn or has to fall back on the sheet.
    VehicleObject& Model(std::string name, bool withModel, VehicleObject::VehicleLevel level = {}) {
        auto& model = Resources::Add<VehicleObject>("Vehicles/" + name);
        model.name = model.templateName = model.modelPath = name;
        model.iconAtlasName = "Sheet";
        model.iconName = name;
        model.vehicleType = kind;
        model.vehicleLevel = level;
        if (withModel)
            Resources::AddTemplate(std::string(VehicleObject::kModelFolder) + name,
                                   [](Object& root) { root.Add<MeshRenderer>(); });
        return model;
    }

    VehicleType& kind = Resources::Add<VehicleType>("VehicleTypes/Excavator");
};

TEST_F(ModelIconsTest, AThingLooksLikeItsOwnModelDrawnOnceAndElseLikeItsSheetIcon) {
    VehicleObject& modelled = Model("Digger", true);
    const Ref<Sprite> icon = IconOf(modelled);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(std::holds_alternative<Sprite::Picture>(icon->art)) << "a picture of the model";
    EXPECT_EQ(IconOf(modelled), icon) << "made once, and kept";

    // The sheet is read once, at the first question.
    Resources::Add<Sprite>("Sheet/Roller").name = "Roller";
    EXPECT_EQ(IconOf(Model("Roller", false)), Resources::Load<Sprite>("Sheet/Roller")) << "the sheet stands in";
    EXPECT_FALSE(IconOf(Model("Paver", false))) << "neither a model nor a sheet icon: nothing, not a blank";

    Product& bricks = Resources::Add<Product>("Products/Bricks");
    bricks.name = "Bricks";
    // Asked once before the template exists and once after, so an empty answer must not be
    // remembered: a kept miss would fail the second check.
    EXPECT_FALSE(IconOf(bricks));
    Resources::AddTemplate(std::string(Product::kTemplateFolder) + "Bricks",
                           [](Object& root) { root.Add<MeshRenderer>(); });
    EXPECT_TRUE(IconOf(bricks));
}

TEST_F(ModelIconsTest, AKindOfVehicleLooksLikeItsLowestModel) {
    // Registered first on purpose, so that taking the first model of the kind fails. Unbuilt
    // shares the LOW level with Small but has neither a model nor a sheet icon, so choosing it
    // would give nothing.
    Model("Big", true, VehicleObject::VehicleLevel::MEDIUM);
    VehicleObject& small = Model("Small", true, VehicleObject::VehicleLevel::LOW);
    Model("Unbuilt", false, VehicleObject::VehicleLevel::LOW);
    EXPECT_EQ(IconOf(kind), IconOf(small));
}

} // namespace
} // namespace bw
