#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"
#include "game/ui/frame/ui_panel.h"

namespace bw {

class BuildingProject;
class Button;
class Image;
class MapIconPoint;
class OnMapArea;
class QuestArea;
class Text;
class UIProjectStageTaskItem;
class UIText;

/// The "Contracts" panel: a landmark's or a timed contract's tasks, level and pay, and the button that takes the job.
class UIContractDetails : public UIPanel {
public:
    static constexpr std::string_view kPanelId = "Contracts";

    Ref<BuildingProject> buildingProject;
    Template stageItemTemplate; ///< A task row, with a `UIProjectStageTaskItem`.
    Ref<Button> takeJobButton;
    Ref<Object> stagesContainer;
    RefList<Image> expColors; ///< Tinted by the level requirement.
    RefList<UIText> UITexts;  ///< Tinted by the level requirement.
    Color white = kWhite, red = Color::Hex(0xe0402c);
    Ref<Text> contractName, contractDescription, predictedValueText, requiredLevel;
    Ref<Text> timeText;    ///< A timed contract's time allowed, or left once it runs.
    Ref<Object> timeLine;  ///< The time's caption and value, which a landmark's job, having no deadline, hides.
    Ref<Image> picture; ///< What the job leaves standing, as the catalogue draws it.
    RefList<UIProjectStageTaskItem> stageLabelsPool;
    Ref<MapIconPoint> iconPoint;   ///< The one the panel was opened from.
    Ref<OnMapArea> specBuilding;   ///< The site of the job on show.

    /// A landmark's job: the site is that of the icon.
    void Build(Ref<BuildingProject> project, Ref<MapIconPoint> icon);
    /// A timed contract's offer, or the contract that runs there.
    void Build(QuestArea& offer, Ref<MapIconPoint> icon);
    void Build() override;
    /// Takes the job on show, if the level and the fleet allow it, and goes back.
    void TakeJob();
    /// The player's level and vehicles meet the project's needs.
    bool CanTakeJob() const;

private:
    void OnEnable() override;

    /// What the map handed over in `panelParams`, once.
    void TakeSubject();
    void FillTasks(const BuildingProject& project);
    void FillTexts(const BuildingProject& project);
    void TintByLevel(bool levelMet);
    /// The whole-coin prices of the phases that apply on the site.
    static int PhasesValue(const BuildingProject& project);
    void MarkTrackedSite();

    bool isOffer_ = false; ///< A timed contract, which shows its own reward and time.
};

} // namespace bw
