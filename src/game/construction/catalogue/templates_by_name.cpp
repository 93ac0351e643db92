#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/product.h"

// The catalogue names its templates; the content adds them under these folders. A name that resolves to nothing
// gives an empty template, which callers test for before they place anything.

namespace bw {
namespace {

Template LoadFrom(std::string_view folder, std::string_view name) {
    return Resources::LoadTemplate(std::string(folder).append(name));
}

} // namespace

Template BuildingProject::GetTemplate() const { return LoadFrom(kTemplateFolder, templateName); }
Template BuildingProject::GetModel() const { return LoadFrom(kModelFolder, modelName); }

Template BuildingProject::GetSecondModel() const {
    return secondModelName.empty() ? GetModel() : LoadFrom(kModelFolder, secondModelName);
}

Template SpecialBuildingProject::GetTemplate(int index) const {
    if (index < 0 || std::size_t(index) >= templatesNames.size()) return {};
    return LoadFrom(BuildingProject::kTemplateFolder, templatesNames[index]);
}

Template VehicleObject::GetTemplate() const { return LoadFrom(kTemplateFolder, templateName); }
Template VehicleObject::GetPartModel() const { return LoadFrom(kPartsFolder, parts); }
Template VehicleObject::GetModel() const { return LoadFrom(kModelFolder, modelPath); }

Template Product::GetTemplate() const { return LoadFrom(kTemplateFolder, name); }

} // namespace bw
