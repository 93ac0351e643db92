/*
 * Keeps the application's assets and templates on two shelves, each a map from full path to value
 * beside a list in order of arrival. Lookups by path use the map, and lookups by folder walk the
 * list. The shelves are separate, so an asset and a template may share a path.
 */
#include "engine/scene/resources.h"

#include "engine/core/per_app.h"

#include <map>

namespace bw {
namespace {

/// Values by path, which also remembers the order in which they came.
template <class Value>
class Shelf {
public:
    Value& Add(std::string_view path, Value value) {
        const auto [entry, isNew] = byPath_.emplace(path, std::move(value));
        if (!isNew) throw std::logic_error("the resource path " + std::string(path) + " is taken");
        // The list points into the map's own nodes, which `std::map` leaves in place as others are
        // inserted, so these pointers stay good while nothing is erased.
        inOrder_.push_back(&*entry);
        return entry->second;
    }

    const Value* Find(std::string_view path) const {
        const auto found = byPath_.find(path);
        return found == byPath_.end() ? nullptr : &found->second;
    }

    std::vector<const Value*> In(std::string_view folder) const {
        std::string prefix(folder);
        // The slash keeps "Products" from matching "ProductsOld/Bricks". An empty folder stays an
        // empty prefix, with which every path begins, so it selects the whole shelf.
        if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
        std::vector<const Value*> values;
        for (const auto* entry : inOrder_)
            if (entry->first.starts_with(prefix)) values.push_back(&entry->second);
        return values;
    }

private:
    std::map<std::string, Value, std::less<>> byPath_;
    std::vector<const std::pair<const std::string, Value>*> inOrder_;
};

AppStatic<Shelf<std::unique_ptr<Asset>>> assets;
AppStatic<Shelf<Template>> templates;

// Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
// name.
std::string LastPartOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

} // namespace

Asset& Resources::AddAsset(std::string_view path, std::unique_ptr<Asset> asset) {
    asset->name = LastPartOf(path);
    return *assets->Add(path, std::move(asset));
}

Asset* Resources::FindAsset(std::string_view path) {
    const auto* found = assets->Find(path);
    return found ? found->get() : nullptr;
}

std::vector<Asset*> Resources::AssetsIn(std::string_view folder) {
    std::vector<Asset*> found;
    for (const auto* asset : assets->In(folder)) found.push_back(asset->get());
    return found;
}

Template Resources::AddTemplate(std::string_view path, Template::Builder build) {
    return templates->Add(path, Template(LastPartOf(path), std::move(build)));
}

Template Resources::LoadTemplate(std::string_view path) {
    const Template* found = templates->Find(path);
    return found ? *found : Template{};
}

std::vector<Template> Resources::LoadAllTemplates(std::string_view folder) {
    std::vector<Template> found;
    for (const Template* each : templates->In(folder)) found.push_back(*each);
    return found;
}

} // namespace bw
