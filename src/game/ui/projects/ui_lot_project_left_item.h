#pragma once

#include "game/ui/widgets/ui_left_item.h"

namespace bw {

class BuildingProject;
class Image;
class Text;

/// A project in the project panel's left column, marked once any lot of the town carries it.
class UILotProjectLeftItem : public UILeftItem {
public:
    Ref<BuildingProject> buildingProject;
    Ref<Image> projectIcon;
    Ref<Text> projectName; ///< The project's name beside its icon, where the layout has a place for it.
    Ref<Object> lockIcon; ///< Kept for the layout.
    Ref<Object> alreadyBuildIcon;

    void Build();
    void SetStatus(bool value) override;
    void ItemSelected(Ref<BuildingProject> project) { SetStatus(project == buildingProject); }
    void LotProjectSelected() { Build(); }
    /// Asks the project panels to show this row's project.
    void Click();

private:
    void OnEnable() override;
};

} // namespace bw
