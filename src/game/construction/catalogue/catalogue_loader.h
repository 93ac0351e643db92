#pragma once

#include <string_view>
#include <vector>

/// The catalogue: the game's read-only description of what can be bought and built. It is read from TOML files, and
/// each asset goes under its resource path, where the game finds it by name.
///
/// A file holds tables by kind, and in each kind's table one table for each asset, named as its path ends:
///
///     [product.Bricks]              # "Products/Bricks"
///     productName = "Bricks"
///
///     [deliveryTask.BrickDelivery]  # "ConstructionTasks/Delivery/BrickDelivery"
///     products = ["Bricks"]
///
/// The kinds are `category`, `vehicle`, `tool`, `product`, `store`, `plot`, `specialPlot`, `district`, `tutorial`,
/// `workTask`, `deliveryTask`, `phase`, `project`, `specialProject`, `questProject` and `landmark`, and the three
/// lists `VehiclesList`, `StoresList` and `BuildingProjectsList`, each a single table. An asset names others by their
/// names, in any file and in any order.
///
/// The load stops at the first fault, with a `DataError` that names the file, the line and the key: an unknown key, a
/// value of the wrong type, a name that refers to nothing, an asset name that is taken, or data that breaks one of
/// the rules on which the sites rely.
namespace bw {

class DataTable;

/// Every TOML file under that folder of the data folder.
void LoadCatalogue(std::string_view folder = "catalogue");
/// Files that have already been read.
void LoadCatalogue(const std::vector<DataTable>& files);

} // namespace bw
