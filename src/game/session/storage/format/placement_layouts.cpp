/*
 * Turns placed objects, vehicles and product stacks into bytes and back. The vehicle and product
 * layouts start with the placed-object part, so they call its Write or Read first and then handle
 * their own fields. Assets are stored by name and looked up again on reading. Nothing in the bytes
 * marks where a field starts, so a Read must take the fields in the order and width in which its
 * Write put them.
 */
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/storage/format/asset_names.h"
#include "game/session/storage/format/record_layouts.h"

namespace bw {
namespace {

ProductData::ProductLocation ReadLocation(RecordReader& in) {
    const int location = in.Int();
    // Checked before the cast, so that a number outside STORE to QUEST ends the read instead of
    // becoming a location that no code expects.
    if (location < int(ProductData::ProductLocation::STORE) || location > int(ProductData::ProductLocation::QUEST))
        throw RecordError(fmt::format("product location {}", location));
    return ProductData::ProductLocation(location);
}

} // namespace

void RecordLayout<PlacedObjectData>::Write(RecordWriter& out, const PlacedObjectData& placed) {
    out.Vector(placed.position);
    out.Rotation(placed.rotation);
    out.StringMap(placed.variables);
}

void RecordLayout<PlacedObjectData>::Read(RecordReader& in, PlacedObjectData& placed) {
    placed.position = in.Vector();
    placed.rotation = in.Rotation();
    placed.variables = in.StringMap();
}

void RecordLayout<VehicleData>::Write(RecordWriter& out, const VehicleData& vehicle) {
    RecordLayout<PlacedObjectData>::Write(out, vehicle);
    out.String(AssetName(vehicle.vehicleObject));
    out.Bool(vehicle.isOccupied);
    out.Int(vehicle.exp);
}

void RecordLayout<VehicleData>::Read(RecordReader& in, VehicleData& vehicle) {
    RecordLayout<PlacedObjectData>::Read(in, vehicle);
    // The name is taken from the bytes even if it no longer resolves. The vehicle then has no
    // asset, but the fields after it are still read from their right places.
    vehicle.vehicleObject = FindAsset<VehicleObject>(in.String(), Folders::kVehicles);
    vehicle.isOccupied = in.Bool();
    vehicle.exp = in.Int();
}

void RecordLayout<ProductData>::Write(RecordWriter& out, const ProductData& stack) {
    RecordLayout<PlacedObjectData>::Write(out, stack);
    out.Int(int(stack.location));
    out.String(AssetName(stack.product));
    out.Int(stack.amount);
    out.String(AssetName(stack.plotObject));
}

void RecordLayout<ProductData>::Read(RecordReader& in, ProductData& stack) {
    RecordLayout<PlacedObjectData>::Read(in, stack);
    stack.location = ReadLocation(in);
    stack.product = FindAsset<Product>(in.String(), Folders::kProducts);
    stack.amount = in.Int();
    // Materials delivered to a landmark are bound to its site, whose asset lies in the special folder.
    stack.plotObject = FindAsset<PlotObject>(in.String(), Folders::kPlots, Folders::kSpecialPlots);
}

} // namespace bw
