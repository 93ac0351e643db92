/*
 * Joins the summary's widgets to the component that runs it. BuildSummaryLayout makes the card,
 * the details page and the controls for looking round the building; BuildSummary copies their
 * references into UINotifications, and WireModel adds the turning model. Pay and figures are lists
 * whose lines come from templates that share one layout.
 */
#include "content/screens/shop/model_picture.h"
#include "content/screens/shop/shop_screens.h"
#include "content/screens/shop/summary_layout.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widget_rect.h"
#include "game/layers.h"
#include "game/ui/projects/summary/ui_notifications.h"
#include "game/ui/viewer/ui_model_viewer.h"
#include "game/ui/widgets/row_parts.h"

namespace bw::screens {
namespace {

// Square, so the camera draws with an aspect of 1. The model box is 360 wide, which gives two
// pixels for each unit of width.
constexpr int kModelPictureWidth = 720, kModelPictureHeight = 720;

// Works for any line component with `label` and `value` text references; the pay and the
// statistics lines both use it.
template <class Line>
Template LineTemplate(std::string name) {
    return Template(std::move(name), [](Object& root) {
        auto& line = root.Add<Line>();
        BuildSummaryLineLayout(root, line.label, line.value);
    });
}

void WireModel(const SummaryParts& parts, UINotifications& summary) {
    // The image and the camera template must share this texture, or the box would not show what
    // the camera draws.
    const TexturePtr picture = Texture::RenderTarget(kModelPictureWidth, kModelPictureHeight);
    auto& shown = parts.modelBox->object().Child("Picture").Add<TextureImage>();
    shown.texture = picture;
    shown.rect().Span(anchor::kBottomLeft, anchor::kTopRight);
    summary.modelViewer = parts.modelBox->object().Add<UIModelViewer>();
    summary.modelViewer->modelDisplay = parts.modelBox;
    summary.modelViewerCamera = ModelPictureCamera("SummaryViewerCamera", picture);
}

} // namespace

UINotifications& BuildSummary(Object& canvas, RefList<Object> hiddenWhileViewing) {
    const SummaryParts parts = BuildSummaryLayout(canvas);
    auto& summary = parts.root.Add<UINotifications>();
    summary.content = parts.content;
    summary.details = parts.details;
    summary.projectIcon = parts.icon;
    summary.projectName = parts.name;
    summary.projectDescription = parts.description;
    summary.detailsButton = parts.detailsButton;
    summary.viewButton = parts.view;
    summary.contiuneButton = parts.next;
    // The cross in the title is a second button beside "Continue", with a field of its own.
    summary.contiuneButtonX = parts.close;
    summary.detailsBack = parts.detailsBack;
    summary.sellButton = parts.sell;
    for (const Ref<Button> priced : {parts.detailsButton, parts.sell}) priced->object().Add<UIBuyButton>();
    summary.emptyProfitList = parts.emptyPay;
    summary.profitContainer = parts.payList;
    summary.statsContainer = parts.statsList;
    summary.profitItemTemplate = LineTemplate<UIProfitItem>("PayLine");
    summary.statsItemTemplate = LineTemplate<UIStatsItem>("StatsLine");
    summary.profitBox = parts.pay;
    summary.expBox = parts.experience;
    // Pay, experience, name and icon each exist twice, once on the card and once on the details
    // page. They are separate widgets, so both sets need wiring.
    summary.profitBoxDetails = parts.payDetails;
    summary.expBoxDetails = parts.experienceDetails;
    summary.projectNameDetails = parts.nameDetails;
    summary.projectIconDetails = parts.iconDetails;
    summary.backFromViewButton = parts.viewBack;
    summary.backFromViewContainers = parts.viewControls;
    // The list came by value and is not used again, so it can be moved.
    summary.canvasChildToHide = std::move(hiddenWhileViewing);
    summary.expFillSlider = parts.levelFill;
    summary.expText = parts.level;
    summary.coinsValue = parts.coins;
    WireModel(parts, summary);
    return summary;
}

} // namespace bw::screens
