// The shop's panels at the narrowest, the usual and the widest screens, in each language, filled with the shipped
// catalogue's longest texts.

#include "content/screens/kit/basics.h"
#include "content/screens/shop/dealer_layout.h"
#include "engine/platform/localization.h"
#include "engine/platform/screen.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/widgets.h"
#include "game/construction/catalogue/catalogue_loader.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <regex>

namespace bw {
namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};

// The height stays at 720 and only the width changes: 960 / 720 is 4:3 and 1280 / 720 is 16:9,
// while 1680 / 720 is 7:3, which is the same as 21:9.
constexpr ScreenSize kSizes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"21:9", 1680, 720}};
constexpr float kLeastTouchSide = 56; ///< Pixels at 1280 by 720.

// Matches a whole text of capitals and digits joined by underscores, such as VEHICLE_ROLLER, which
// is how a key looks when it reaches the screen untranslated. At least one underscore is needed,
// so a price or a short word in capitals does not match.
bool LooksLikeATerm(const std::string& text) {
    static const std::regex term("[A-Z0-9]+(_[A-Z0-9]+)+");
    return std::regex_match(text, term);
}

class ShopScreensFitTest : public EngineTest {
protected:
    ShopScreensFitTest() { LoadCatalogue(); }

    /// Every dealer vehicle's row, the first two as owned ones and the rest for sale, as the dealer fills them.
    void ShowDealer() {
        Object& canvas = Object::Create("Screens");
        screens::AddCanvas(canvas);
        const screens::DealerPageParts page = screens::BuildDealerPageLayout(canvas);
        page.root.SetActive(true);
        int index = 0;
        for (const Ref<VehicleObject> vehicle : Resources::Load<VehiclesList>(VehiclesList::kPath)->dealerVehicles) {
            const screens::DealerRowParts row =
                screens::BuildDealerRowLayout(page.list.content->object().Child(vehicle->name));
            row.name->SetText(Localization::TranslateName("VEHICLE_", vehicle->vehicleName));
            row.shortDescription->SetText(Localization::TranslateName("VEHICLE_", vehicle->vehicleName, "_DESCRIPTION"));
            row.price->SetText(vehicle->coinPriceText);
            // No sprite is set on the picture here, so it is switched off and only the texts and
            // controls are measured.
            row.picture->SetEnabled(false);
            // True for indexes 0 and 1 only, so one page shows both forms of a row: the owned mark
            // and the buy button.
            const bool owned = index++ < 2;
            row.owned->SetActive(owned);
            row.buy->object().SetActive(!owned);
            for (const VehicleObject::SpecsData& spec : vehicle->specs) {
                // BuildSpecLineLayout takes both by reference and fills them in, so they can be
                // used only after that call.
                Ref<Text> name, value;
                screens::BuildSpecLineLayout(row.specs->Child(spec.specName), name, value);
                name->SetText(Localization::TranslateName("SPEC_", spec.specName) + ":");
                value->SetText(spec.specValue);
            }
        }
        // A few frames pass between filling the rows and measuring them, so that the layout can
        // work out its sizes.
        Tick(3);
    }

    // Goes through the visible widgets once. Each must be on the screen, uncut and translated, and
    // those that are controls are also counted and measured. The messages name the size and the
    // language, because the same check runs for each pair of them.
    void ExpectFits(std::string_view screen, const ScreenSize& size) {
        const std::string where = fmt::format("{} at {} in {}", screen, size.name, Localization::CurrentLanguage());
        int controls = 0;
        for (const VisibleWidget& widget : Widgets::ListVisible()) {
            EXPECT_FALSE(widget.offScreen) << widget.path << " leaves the screen on " << where;
            EXPECT_FALSE(widget.cut) << widget.path << " is cut on " << where;
            EXPECT_FALSE(LooksLikeATerm(widget.text)) << widget.path << " shows " << widget.text << " on " << where;
            if (!widget.control) continue;
            ++controls;
            // The limit is stated for a width of 1280, so other sizes skip it, as do disabled
            // controls. The shorter side counts: a button of 200 by 40 would fail.
            if (size.width == 1280 && widget.enabled)
                EXPECT_GE(std::min(widget.rect.width, widget.rect.height), kLeastTouchSide) << widget.path << " on " << where;
        }
        // Without this an empty page would pass, since the loop would have nothing to find wrong.
        EXPECT_GT(controls, 0) << where << " has nothing to work";
        // Catches a missing translation even where the text shown in its place does not look like
        // a key.
        EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty()) << where;
    }
};

TEST_F(ShopScreensFitTest, TheDealerFitsEveryScreenInEveryLanguage) {
    // A copy: each round starts a new engine, and with it new tables of texts.
    const std::vector<std::string> languages = Localization::Languages();
    for (const std::string& language : languages)
        for (const ScreenSize& size : kSizes) {
            // A restart drops the catalogue, the language and the screen size, so all three are
            // set again. The language must come before ShowDealer, which translates the texts
            // while it fills the rows.
            Restart();
            LoadCatalogue();
            Localization::SetLanguage(language);
            Screen::SetSize(size.width, size.height);
            ShowDealer();
            ExpectFits("the dealer", size);
        }
}

} // namespace
} // namespace bw
