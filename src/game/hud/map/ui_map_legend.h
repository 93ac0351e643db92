#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace bw {

class Animator;
class Button;
class Image;
class Text;
class UIMap;
class WidgetRect;

/// The fold-out key to the map's icons, with a row for each entry.
class UIMapLegend : public Component {
public:
    struct LegendItemData {
        std::string labelText;
        std::string iconName; ///< The resource path of its sprite.
        bool isFilter = true;
        bool centerMap = false;
        Color iconColor{0.9490196f, 0.9764706f, 0.9843137f, 1};
    };

    static constexpr float kFoldSeconds = 10; ///< Longer than the fold's animation, which sizes the body meanwhile.
    static constexpr float kBodyMargin = 13;

    int minHeight = 80;       ///< Below this the body keeps its height.
    float animationValue = 0; ///< How far it has folded out, in 0..1. Its animator writes this.
    Template legendItem;
    std::vector<LegendItemData> legendItems;
    Ref<WidgetRect> itemsContainer; ///< The body, which grows with the fold.
    Ref<WidgetRect> itemsList;      ///< Holds the rows.
    Ref<Button> showHideButton;
    Ref<Text> openButtonLabel; ///< "+" while folded in, "-" while open.

    void ShowHide();

private:
    void OnEnable() override;
    void OnFrame() override;
    void RebuildRows();

    Ref<Animator> animator;
    bool animate_ = false;
    RoutineHandle stopAnimation_;
};

/// A row of the legend.
class UILegendItem : public Component {
public:
    UIMapLegend::LegendItemData itemData;
    Ref<Image> icon;
    Ref<Text> label;
    Ref<Object> filterIcon, filterVisibleIcon, filterInvisibleIcon, centerIcon;

    void Build();
    /// Swaps the visible and hidden marks.
    void Filter();
    void CenterMap() {}
};

/// The drawer that slides in with the filter toggles.
class UIMapsItemsFilter : public Component {
public:
    Ref<UIMap> uiMap;

    void ShowItems(const std::string& /*type*/) { Slide(true); }
    void Back() { Slide(false); }

private:
    void Slide(bool open);
};

} // namespace bw
