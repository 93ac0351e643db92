/*
 * Turns the catalogue's TOML tables into assets registered with `Resources`. `kKinds` ties each
 * top-level key to a folder and to the functions that make, read and check that kind of asset.
 * `Shelver` first creates all the assets empty and keeps each with its table and kind; later
 * passes over the same entries read them, check them and compare their stored names. The passes
 * depend on their order, because assets refer to one another across files.
 */
#include "game/construction/catalogue/catalogue_loader.h"

#include "engine/core/data_folder.h"
#include "game/construction/catalogue/catalogue_reading.h"

#include <optional>
#include <set>

namespace bw {
namespace CatalogueReading {
namespace {

/// One kind of asset in the files: the key of its table, where its assets go, and how they are read and checked.
struct Kind {
    std::string_view key;
    std::string_view folder; ///< For a single asset, its whole path.
    bool single = false;
    Asset& (*make)(std::string_view path);
    void (*read)(Asset& asset, const DataTable& table);
    // Runs after every asset has been read, unlike `read`, which may meet assets that are still
    // empty.
    void (*check)(const Asset& asset, const DataTable& table);
};

// A type for which no `Check` can be called gets an empty function, so a kind without rules needs
// nothing extra. An overload that takes a base class counts as well.
template <class T>
void CheckIfRuled(const T& asset, const DataTable& table) {
    if constexpr (requires { Check(asset, table); }) Check(asset, table);
}

// `check` can be replaced for one row of the table: projects under "project" go through
// `CheckLot`, while "specialProject" has the same type and keeps the default.
template <class T, auto check = &CheckIfRuled<T>>
constexpr Kind KindOf(std::string_view key, std::string_view folder, bool single = false) {
    // The lambdas capture nothing, so they convert to the plain function pointers of `Kind`. The
    // casts down to `T` hold because an entry is read and checked through the same kind that made
    // its asset.
    return {key,
            folder,
            single,
            [](std::string_view path) -> Asset& { return Resources::Add<T>(path); },
            [](Asset& asset, const DataTable& table) { Read(static_cast<T&>(asset), table); },
            [](const Asset& asset, const DataTable& table) { check(static_cast<const T&>(asset), table); }};
}

// A type may appear in several rows as long as the keys differ, as `PlotObject` does for "plot"
// and "specialPlot". Entries point into this array, so it has to outlive the loading.
const Kind kKinds[] = {
    KindOf<VehicleType>("category", Folders::kVehicleTypes),
    KindOf<VehicleObject>("vehicle", Folders::kVehicles),
    KindOf<VehiclesList>("VehiclesList", VehiclesList::kPath, true),
    KindOf<ToolObject>("tool", Folders::kTools),
    KindOf<Product>("product", Folders::kProducts),
    KindOf<ProductsStore>("store", Folders::kStores),
    KindOf<StoresList>("StoresList", StoresList::kPath, true),
    KindOf<PlotObject>("plot", Folders::kPlots),
    KindOf<PlotObject>("specialPlot", Folders::kSpecialPlots),
    KindOf<District>("district", Folders::kDistricts),
    KindOf<TutorialObject>("tutorial", Folders::kTutorials),
    KindOf<ConstructionWorkTask>("workTask", Folders::kWorkTasks),
    KindOf<ConstructionDeliveryTask>("deliveryTask", Folders::kDeliveryTasks),
    KindOf<ConstructionPhase>("phase", Folders::kPhases),
    KindOf<BuildingProject, &CheckLot>("project", Folders::kProjects),
    KindOf<BuildingProject>("specialProject", Folders::kSpecialProjects),
    KindOf<QuestProject>("questProject", Folders::kQuestProjects),
    KindOf<SpecialBuildingProject>("landmark", Folders::kLandmarks),
    KindOf<BuildingProjectsList>("BuildingProjectsList", BuildingProjectsList::kPath, true),
};

struct Entry {
    Asset* asset;
    DataTable table;
    const Kind* kind;
};

/// Adds the assets of one file, still empty, so that the others can refer to them.
class Shelver {
public:
    // Expects the whole file's table: each top-level key names a kind, and the assets lie beneath
    // it.
    void Shelve(const DataTable& file) {
        for (const std::string& key : file.Keys()) {
            const Kind* kind = KindNamed(key);
            // `Fail` must not return here, since `kind` is dereferenced right after.
            if (!kind) file[key].Fail(fmt::format("unknown key: expected one of {}", KindNames()));
            // The table of a single kind is the asset itself, and `folder` is already its full
            // path. For the other kinds the table holds one table per asset, keyed by name.
            if (kind->single) {
                Add(*kind, std::string(kind->folder), file.Table(key));
                continue;
            }
            // The name is appended to the folder with no separator, so the folder has to end with
            // its own slash.
            const DataTable assets = file.Table(key);
            for (const std::string& name : assets.Keys())
                Add(*kind, std::string(kind->folder).append(name), assets.Table(name));
        }
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    static const Kind* KindNamed(std::string_view key) {
        const auto found = std::ranges::find(kKinds, key, &Kind::key);
        return found == std::end(kKinds) ? nullptr : &*found;
    }

    // Built from the table, so the error message keeps up when a kind is added.
    static std::string KindNames() {
        std::vector<std::string> names;
        for (const Kind& kind : kKinds) names.emplace_back(kind.key);
        return Join(names, ", ");
    }

    void Add(const Kind& kind, const std::string& path, const DataTable& table) {
        // Tested before `make` runs, so a second definition is reported instead of being added
        // over the first.
        if (Resources::Load<Asset>(path)) table.Fail(fmt::format("{} is defined twice", path));
        // Saves hold bare names and look in a folder and then in its subfolder, so a name must be unique in both.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The family is the part before the first slash. "BuildingProjects/Special/Tower" gives
        // the family "BuildingProjects" and the name "Tower", and so clashes with
        // "BuildingProjects/Tower".
        const std::string family = path.substr(0, path.find('/'));
        // A single asset skips the test, and its name is not entered either.
        if (!kind.single && !takenNames_.insert(family + '/' + name).second)
            table.Fail(fmt::format("the name {} is taken by another asset under {}/", name, family));
        entries_.push_back({&kind.make(path), table, &kind});
    }

    std::vector<Entry> entries_;
    std::set<std::string> takenNames_;
};

/// The name of a company's progress that an asset stands for, as a key and its value. Two assets with one name would
/// share that progress.
std::optional<std::pair<std::string_view, std::string>> StoredNameOf(const Asset& asset) {
    // The cast also matches classes derived from `BuildingProject`, so contracts share one set of
    // project names with lots and landmarks.
    if (const auto* project = dynamic_cast<const BuildingProject*>(&asset))
        return std::pair{"projectName", project->projectName};
    if (const auto* district = dynamic_cast<const District*>(&asset))
        return std::pair{"districtName", district->districtName};
    if (const auto* tutorial = dynamic_cast<const TutorialObject*>(&asset))
        return std::pair{"tutorialName", tutorial->tutorialName};
    // Other kinds have no such name and are left out of the comparison.
    return std::nullopt;
}

void CheckStoredNames(const std::vector<Entry>& entries) {
    // The key is part of each pair, so a district and a tutorial may bear the same text; only two
    // assets with the same key collide.
    std::set<std::pair<std::string_view, std::string>> taken;
    for (const Entry& entry : entries) {
        const auto stored = StoredNameOf(*entry.asset);
        if (stored && !taken.insert(*stored).second)
            entry.table[stored->first].Fail(
                fmt::format("another asset has the {} \"{}\"", stored->first, stored->second));
    }
}

} // namespace
} // namespace CatalogueReading

void LoadCatalogue(std::string_view folder) {
    std::vector<DataTable> files;
    for (const std::string& path : DataFolder::List(folder, ".toml")) files.push_back(DataTable::Load(path));
    // A folder without any catalogue file is an error, not an empty catalogue.
    if (files.empty()) throw DataError(fmt::format("{}: there is no catalogue here", DataFolder::PathOf(folder)));
    LoadCatalogue(files);
}

void LoadCatalogue(const std::vector<DataTable>& files) {
    CatalogueReading::Shelver shelver;
    // All files are shelved before anything is read, so an asset may refer to one that stands in a
    // later file.
    for (const DataTable& file : files) shelver.Shelve(file);
    for (const auto& entry : shelver.entries()) entry.kind->read(*entry.asset, entry.table);
    for (const DataTable& file : files) file.RejectUnknownKeys();
    // A separate pass, so that a rule can look at the fields of other assets and find them filled
    // in, whatever order the files came in.
    for (const auto& entry : shelver.entries()) entry.kind->check(*entry.asset, entry.table);
    // Needs the finished reading too, because it compares names that the assets received there.
    CatalogueReading::CheckStoredNames(shelver.entries());
}

} // namespace bw
