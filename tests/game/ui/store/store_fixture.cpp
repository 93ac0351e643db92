/*
 * Sets up a small store world for the tests: a brick product, two stores, the store panel and its
 * delivery panel, with rows built in code. The constructor registers the resources and wires the
 * panels; the helpers then add houses that need bricks, stacks in the company's records and
 * pallets on the yard. Products and tasks are shared by reference, while stacks live in the
 * current profile, where the panels and the tests see the same objects. Held and Notified read the
 * outcome back.
 */
#include "store_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/mono_task.h"
#include "game/construction/tasks/product_delivery_task.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/profile.h"
#include "game/ui/store/ui_delivery_place.h"
#include "game/ui/store/ui_product_item.h"
#include "game/ui/store/ui_store.h"
#include "game/ui/widgets/row_parts.h"

namespace bw {
namespace {

constexpr Vec3 kZoneSize{4, 4, 12};

// Puts the button and its price component on the same object, with the price text in a child, and
// returns the button for the panel's field.
Button& PriceButtonIn(Object& parent, std::string name) {
    Object& holder = parent.Child(std::move(name));
    Button& button = holder.Add<Button>();
    holder.Add<UIBuyButton>().price = holder.Child("Price").Add<Text>();
    return button;
}

void BuildBuyRow(Object& root) {
    auto& row = root.Add<UIProductItem>();
    row.amountInput = root.Child("Amount").Add<InputField>();
    row.deliveryOptions = root.Child("Ways");
    row.toggleDelivery = row.deliveryOptions->Child("Delivery").Add<Toggle>();
    row.togglePickup = row.deliveryOptions->Child("Pickup").Add<Toggle>();
    // One group for both toggles, so delivery and pickup exclude each other.
    ToggleGroup& ways = row.deliveryOptions->Add<ToggleGroup>();
    row.toggleDelivery->SetGroup(ways);
    row.togglePickup->SetGroup(ways);
    // Listening to the delivery toggle is enough: choosing pickup switches delivery off through
    // the group, which raises this event too.
    row.toggleDelivery->onValueChanged.authored.Add(&row, [&row](bool) { row.ToggleChanged(); });
    row.deliveryPrice = root.Child("DeliveryPrice").Add<Text>();
    row.buyButton = PriceButtonIn(root, "Buy");
    row.buyButton->onClick.authored.Add(&row, &UIProductItem::BuyProduct);
    row.maxAmount = root.Child("Required").Add<Text>();
    row.deliveryPlace = root.Child("PickupPlace");
    row.slider = root.Child("Slider").Add<Slider>();
}

// A row for a stack the company already has: the amount is a plain text, not an input field as in
// the buying row.
void BuildStackRow(Object& root) {
    auto& row = root.Add<UIUserProductItem>();
    row.amount = root.Child("Amount").Add<Text>();
    row.deliveryButton = PriceButtonIn(root, "Deliver");
    row.sellButton = PriceButtonIn(root, "Sell");
}

// Nothing listens to the input field here, so a test that types into it must call ValueChanged
// itself.
void BuildSiteRow(Object& root) {
    auto& row = root.Add<UIDeliveryPlaceItem>();
    row.amountInput = root.Child("Amount").Add<InputField>();
}

// The same parts as a site's row; the component type alone makes it the warehouse.
void BuildWarehouseRow(Object& root) {
    auto& row = root.Add<UIDeliveryPlaceWarehouse>();
    row.amountInput = root.Child("Amount").Add<InputField>();
}

} // namespace

// Members are initialized in the order the class declares them. The delivery panel is created
// under the store panel's object, so the panel must stay declared before it.
StoreTest::StoreTest()
    : bricks(Resources::Add<Product>("Products/Bricks")), store(Resources::Add<ProductsStore>("Stores/Common")),
      own(Resources::Add<ProductsStore>("Stores/Warehouse")), panel(Object::Create("Store").Add<UIStore>()),
      delivery(panel.object().Child("Delivery").Add<UIDeliveryPlace>()) {
    session.isGameLoaded = true;
    session.vehiclesMask = layers::kProduct;
    bricks.productName = "Bricks";
    bricks.coinPrice = 120;
    bricks.deliveryPrice = 15;
    store.storeName = "Products Store";
    store.products = {bricks};
    // One fee for a delivery, on top of the 15 for each pallet: 12 pallets cost 150 + 12 * 15 =
    // 330.
    store.deliveryPrice = 150;
    own.storeName = "Warehouse";
    // Sets the second store apart as the one for the company's own products; it is given no goods
    // for sale.
    own.userProducts = true;
    // Gravity is off, so a pallet stays where it is placed instead of falling while frames pass.
    // The builder uses the fixture's bricks through this, so it must not run after the fixture is
    // gone.
    Resources::AddTemplate("Products/Bricks", [this](Object& root) {
        root.OnLayer(layers::kProduct).Add<Rigidbody>(500).useGravity = false;
        root.Child("Side").OnLayer(layers::kProduct).Add<BoxCollider>(Vec3{1, 0.5f, 1});
        auto& piece = root.Add<DragableProduct>();
        piece.product = bricks;
        piece.packingSize = {1, 0.4f};
    });
    panel.productItem = Template("BuyRow", BuildBuyRow);
    panel.userProductItem = Template("StackRow", BuildStackRow);
    panel.productsListContainer = panel.object().Child("Rows");
    panel.deliveryPlace = delivery;
    delivery.deliveryPlaceItem = Template("SiteRow", BuildSiteRow);
    delivery.deliveryPlaceWarehouse = Template("WarehouseRow", BuildWarehouseRow);
    delivery.deliveryPlacesList = delivery.object().Child("Rows");
    delivery.confirmButton = PriceButtonIn(delivery.object(), "Confirm");
    // Hidden to begin with, so a test can tell from its active state whether it was opened or
    // closed.
    delivery.object().SetActive(false);
    // The notifications are reached through a shared instance, so older ones are cleared before a
    // test looks for its own.
    QLNotifications2::Instance().ClearNotifications();
}

// Builds the chain that a site needs, from the inside out: a haul task for bricks, a phase with
// that task, a project with that phase, and a prefab with the matching task slot. It then starts
// the project on a lot.
Plot& StoreTest::HouseNeeding(int pallets) {
    // Numbers begin at 1 and go into each resource path, so a second house gets "House2" and does
    // not clash with "House1".
    const std::string id = std::to_string(++houses_);
    auto& haul = Resources::Add<ConstructionDeliveryTask>("ConstructionTasks/Delivery/Bricks" + id);
    haul.taskName = "Bricks";
    haul.products = {bricks};
    haul.activePlotTypes = PlotObject::ParcelType::Standard;
    auto& phase = Resources::Add<ConstructionPhase>("Phases/Shell" + id);
    phase.tasks = {haul};
    auto& project = Resources::Add<BuildingProject>("BuildingProjects/House" + id);
    project.name = "House" + id;
    project.templateName = "House" + id;
    project.phases = {phase};
    // This is where the need is set: the pallet count is the most that the site's row accepts.
    project.deliveryProducts = {{"bricks", bricks, pallets}};
    // The builder runs after this method may have returned. Capturing haul by reference is sound
    // because it refers to the registered resource, not to a local object.
    Resources::AddTemplate("ConstructionPrefabs/House" + id, [&haul](Object& root) {
        root.Add<Building>();
        root.Add<BuildingSaveData>();
        Object& slot = root.Child("Bricks0");
        slot.Add<MonoTask>().taskAsset = haul;
        // Raised by 2, half the zone's height of 4, so a box centred there spans heights 0 to 4.
        Object& zone = slot.Child("Zone").At({0, 2, 0});
        zone.Add<BoxCollider>(kZoneSize);
        zone.Add<ProductDeliveryTask>();
    });
    Plot& lot = StartOn(project);
    session.onMapAreaList.push_back(lot); // as the load finds the sites
    return lot;
}

std::pair<Ref<DragableProduct>, std::shared_ptr<ProductData>> StoreTest::PalletOnYard() {
    Object& made = bricks.GetTemplate().Instantiate(Pose{{300, 20, 300}, {}});
    const Ref<DragableProduct> piece = made.Get<DragableProduct>();
    // Set by hand, as the piece is placed directly and not bought. A test clears it to play a
    // piece that was carried off.
    piece->isInStoreBorders = true;
    Tick();
    auto record = Stack(1, ProductData::ProductLocation::ON_MAP);
    record->inStore = true;
    // Taken after the frame, so the record has the position at which the piece really lies.
    record->position = made.transform().position();
    return {piece, record};
}

// Adds a new record each time, without merging it into an existing one. The caller shares it with
// the profile and so sees later changes to its amount, and must erase it there if it should not
// count in the next round.
std::shared_ptr<ProductData> StoreTest::Stack(int amount, ProductData::ProductLocation where) {
    auto record = std::make_shared<ProductData>(bricks, amount, where);
    record->deliveryPrice = store.deliveryPrice;
    record->storeName = store.storeName;
    session.currentProfile->products.push_back(record);
    return record;
}

// Adds up the matching records, since there may be several for one place, and skips empty entries.
// The product is compared by address, so another product with the same name would not count.
int StoreTest::Held(ProductData::ProductLocation where) const {
    int total = 0;
    for (const std::shared_ptr<ProductData>& record : session.currentProfile->products)
        if (record && record->product == &bricks && record->location == where) total += record->amount;
    return total;
}

// Looks through the notifications still listed, however old, so callers that run several rounds
// clear the list in between.
bool StoreTest::Notified(NotificationTypes type) {
    for (const auto& record : QLNotifications2::Instance().GetNotifications())
        if (record->notificationType == type) return true;
    return false;
}

} // namespace bw
