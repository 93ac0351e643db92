#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class Button;
class Image;
class LayoutElement;
class MapIconPoint;
class OnMapArea;
class Sprite;
class Text;
class Toggle;
class UIMap;
class WidgetRect;

/// A row of the map's list. The selected one expands, and makes the map show its icon.
class MapItem : public Component {
public:
    static constexpr float kCollapsedHeight = 80;

    float animationValue = 0; ///< How far it has expanded, in 0..1. Its animator writes this.
    Ref<UIMap> uiMap;
    Ref<MapIconPoint> iconPoint;
    Ref<Text> headerText, descriptionText;
    Ref<Image> icon;
    Ref<Text> label; ///< Greyed while the site is locked.
    Ref<Toggle> toggle;
    Ref<WidgetRect> detailsContainer;
    bool isNarrow = false; ///< It never expands.

    /// Fills the row from its icon.
    virtual void Build() {}
    /// The toggle has changed.
    virtual void StateChanged();

protected:
    void OnCreate() override;
    /// Shows the translation of a term, and that of its description.
    void Describe(const std::string& term);
    /// Keeps the template's picture when there is no such sprite.
    void ShowIcon(Ref<Sprite> sprite);
    /// Makes `action` the button's only run-time listener.
    template <class Row>
    void Bind(Ref<Button> button, void (Row::*action)()) {
        Rebind(button, [this, action] { (static_cast<Row*>(this)->*action)(); });
    }

private:
    void OnFrame() override;
    float DetailsHeight() const;
    /// Whether anything but the description shows in the details.
    bool ShowsOtherDetails() const;
    void Rebind(Ref<Button> button, std::function<void()> action);

    Ref<Animator> animator;
    Ref<LayoutElement> layoutElement;
    bool animate = false;
};

/// The row of a site, which can be tracked from it.
class MapSiteItem : public MapItem {
public:
    Ref<Button> trackingButton; ///< At "Headline/TrackingButton".
    Ref<Object> alreadyBuildIcon;

    /// Tracks the site; or stops, when it is tracked already.
    void TrackProject();
    void ShowTracked(bool tracked);

protected:
    /// Moves the task marker to whatever the site's current step is about.
    virtual void MarkTask() = 0;
    void MarkNeededVehicle(const OnMapArea& site);
};

} // namespace bw
