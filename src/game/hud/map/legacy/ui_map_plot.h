#pragma once

#include "engine/core/color.h"
#include "engine/widgets/pointer.h"
#include "engine/scene/component.h"

namespace bw {

class Button;
class Image;
class OnMapArea;
class Plot;
class Text;
class UIMapOld;
class UIMapTrackableProject;

/// A site's marker on the older map, with a tooltip that buys, claims, tracks or opens its project.
class UIMapPlot : public Component, public PressHandler {
public:
    Ref<OnMapArea> area;
    Ref<Object> tooltip;
    Ref<Image> plotIcon;
    Ref<Text> plotName, plotShortDescription, plotDescription;
    Ref<Button> buyButton, sellButton, infoButton;
    Ref<Image> infoButtonIcon;
    Ref<Button> projectButton;
    Ref<Object> tooltipScaleReference;
    Color ownedColor = kWhite;
    Ref<UIMapOld> map;
    Ref<UIMapTrackableProject> tp; ///< Its latest side-list entry.
    Ref<Object> trackingButton, trackingIconOn, trackingIconOff;
    bool isInitialized = false;

    bool isSelected() const { return _isSelected; }
    /// Selecting also makes the site the tracked one.
    void SetSelected(bool selected);

    void Build();
    void SelectProject();
    void BuyPlot();
    void SellPlot();
    void Claim();
    void ShowPlotInfo();
    void ShowBuildingProjects();
    void PurchaseSuccessful();
    void PurchaseFailed() {}
    void ProjectInitialized(Ref<Plot> lot);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnMessage(const Message& message) override;

    /// The site as a lot, or empty.
    Ref<Plot> Lot() const;
    bool OwnedInProfile() const;
    /// Names the marker; false when it has nothing to show.
    bool ShowName();
    void ShowOwned();
    void ShowForSale();
    void WireButtons();
    void OpenPanel(std::string_view id);

    bool _isSelected = false;
};

} // namespace bw
