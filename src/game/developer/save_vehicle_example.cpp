/*
 * Walks a company through the save system when the scene starts. OnStart makes or loads the
 * profile, adds the vehicle, product and lots that are set, saving after each stage, and ends with
 * PlaceHoldings, which instantiates the recorded vehicles and products. Placing comes last so that
 * records added in the same run are included.
 */
#include "game/developer/save_vehicle_example.h"
#include "game/construction/building/building.h"
#include "game/session/records/plot_data.h" // before the building, which holds records

#include "engine/scene/find.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/records/profile.h"
#include "game/session/storage/profiles.h"

namespace bw {

void SaveVehicleExample::Save() {
    if (profile) Profiles::Instance().SaveProfile(profile);
}

void SaveVehicleExample::OnStart() {
    if (profileID.empty()) {
        profile = std::make_shared<Profile>();
        profile->userName = "test1";
        profile->profileData.coins = 100;
        profile->vehicles.emplace_back(vo);
        Save();
    } else {
        profile = Profiles::LoadProfile(profileID);
    }
    // Without a profile there is nothing to add to or place from.
    if (!profile) return;

    if (v) profile->ApplyVehicleChanges(v);
    Save();
    if (dp) {
        // The record takes the product's place in the scene, and PlaceHoldings later puts a piece
        // at that same pose.
        auto record = std::make_shared<ProductData>(dp->product, 0, ProductData::ProductLocation::ON_MAP);
        record->position = dp->transform().position();
        record->rotation = dp->transform().rotation();
        profile->products.push_back(record);
        Save();
    }
    for (int i = 0; i < Count(parcels); ++i) {
        if (!parcels[i]) continue;
        PlotData& record = profile->plots.emplace_back(parcels[i]->plotObj);
        // The first slot alone is owned; if it is empty, no lot added here is.
        record.owned = i == 0;
        Save();
    }
    PlaceHoldings();
}

void SaveVehicleExample::PlaceHoldings() {
    // Vehicles are placed unrotated, products with their recorded rotation; a record without an
    // object or template is passed over.
    for (const VehicleData& record : profile->vehicles)
        if (record.vehicleObject)
            if (const Template vehicle = record.vehicleObject->GetTemplate())
                vehicle.Instantiate(Pose{record.position, Quat{}});
    for (const std::shared_ptr<ProductData>& record : profile->products)
        if (record && record->product)
            if (const Template piece = record->product->GetTemplate())
                piece.Instantiate(Pose{record->position, record->rotation});
    // The lots of the scene are only walked against the records: there is nothing to place for them.
}

} // namespace bw
