#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class BuildingProject;
class Button;
class ConstructionPhase;
class ConstructionTask;
class Image;
class MonoTask;
class OnMapArea;
class Plot;
class SpecialBuilding;
class Text;
class UIModelViewer;
class UIText;
class VehicleCameraController;
struct BuildingStats;

/// The summary that follows a finished project: the building on show, the pay of each step, the experience, the
/// site's figures, and the ways to look at the real building or to go back to the game.
class UINotifications : public Component {
public:
    static constexpr std::string_view kAdUnit = "AfterSummary";

    Ref<SpecialBuilding> plot2; ///< The landmark of the summary shown last.
    Ref<Plot> plot;             ///< The lot of the summary shown last.
    float notificationDisplayTime = 10; ///< Seconds before `HideCoroutine` hides the summary.
    float timeToTweenPriceAndExp = 3;   ///< Seconds of the count-up.
    Ref<Object> content, details;
    Ref<Image> projectIcon;
    Ref<Text> projectName, projectDescription;
    Ref<Button> detailsButton, sellButton, contiuneButton, contiuneButtonX, viewButton, detailsBack;
    Ref<Text> sellPrice;
    Ref<Object> emptyProfitList;
    Template profitItemTemplate, statsItemTemplate;
    Ref<Object> profitContainer, statsContainer; ///< The first child of `statsContainer` is its heading.
    Ref<UIText> profitBox, expBox, profitBoxDetails, expBoxDetails, projectNameDetails;
    Ref<Image> projectIconDetails;
    RefList<ConstructionPhase> phasesTmp;
    float expTmp = 0;
    RefList<MonoTask> phasesTmpFromTemplate;
    Ref<UIModelViewer> modelViewer;
    Template modelViewerCamera;
    Ref<Object> lastDisplayedModel;
    Ref<Transform> tempTransCam, tempTransCamPosition;
    Ref<VehicleCameraController> camScript;
    Ref<Transform> camPos;
    RefList<Object> canvasChildToHide;
    Ref<Button> backFromViewButton;
    Ref<Object> backFromViewContainers;
    bool backAvailable = false; ///< The building view is on.
    Ref<Image> expFillSlider;
    Ref<Text> expText, coinsValue;
    float prevDist = 10, prevMaxDist = 10, prevMinDist = 10;

    void ProjectFinished(Ref<OnMapArea> area);
    void FillInStats(const BuildingStats* stats);
    void CoinUpdate();
    void HandleBuildingPhaseEvent(int building, bool state, Ref<ConstructionTask> task);
    void ShowDetails();
    void BackToContent();
    void HideContent();
    void ViewBuilding();
    void BackFromView();
    void BackToGame();
    void SellPlot();
    void ClearProfitItem();
    void ClearStatItem();
    Routine HideCoroutine();
    static void SetLayer(Ref<Object> target, Layer layer);
    void ViewRotation() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void WireButtons();
    void ShowTitles(const BuildingProject& project);
    void CountExperience(const OnMapArea& site, const BuildingProject& project);
    long long ShowPay(const BuildingStats* stats);
    void CountUp(long long pay);
    void ShowDetailsPage(const BuildingProject& project, long long pay);
    void HoldGameCamera();
    void ShowModel(const BuildingProject& project);
    std::string ExperienceText(float experience) const;

    Ref<OnMapArea> shownSite_; ///< The site of the summary on show, for the building view.
    Ref<BuildingProject> shownProject_;
};

/// A pressed control of the summary shrinks its child "Background"; this gives it back its size.
void RestoreBackground(Ref<Button> button);

} // namespace bw
