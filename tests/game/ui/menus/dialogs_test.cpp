/*
 * Tests the modal dialog from both sides: controls that declare a dialog and have it shown, and a
 * window filled button by button. The fixture builds one window and two translated terms, and
 * Declare makes a control whose click opens its dialog and whose single button raises the count in
 * sold. The last two tests cover neighbours of the dialog, the pending back action and the cache
 * of sprite sheets.
 */
#include "content/screens/kit/basics.h"
#include "content/screens/menus/dialog.h"
#include "engine/platform/localization.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "game/ui/frame/modal_window.h"
#include "game/ui/frame/modal_window_ui.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/frame/validator.h"
#include "game/ui/frame/windows_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A condition that holds as the test says.
class Condition : public Component, public IValidator {
public:
    bool holds = false;
    bool Validate() override { return holds; }
};

// A declared dialog is never handed the window but reaches it by itself, so the constructor builds
// the window before a test declares anything.
class DialogsTest : public EngineTest {
protected:
    DialogsTest() {
        Object& canvas = Object::Create("Canvas");
        screens::AddCanvas(canvas);
        window = screens::BuildModalWindow(canvas);
        Localization::AddTerm("QUESTION", {"Sell the crane?", "Den Kran verkaufen?"});
        Localization::AddTerm("SELL", {"Sell", "Verkaufen"});
    }

    /// A control that declares a dialog with one button, which counts its clicks.
    ModalWindowUI& Declare(std::string header, bool buttonActive = true) {
        Object& control = Object::Create("Control");
        control.Add<Button>();
        auto& declared = control.Add<ModalWindowUI>();
        declared.headerText = std::move(header);
        ModalWindowUI::ButtonData sell{.active = buttonActive, .buttonID = "sell", .buttonLabel = "sell"};
        // The handler captures the fixture, so it must not run after the test has ended. Dialogs
        // declared in the same test share one count.
        sell.buttonEvents.authored.Add(&control, [this] { ++sold; });
        declared.buttons = {sell};
        return declared;
    }

    std::string HeaderText() const { return window->header->text(); }

    Ref<ModalWindow> window;
    int sold = 0;
};

TEST_F(DialogsTest, ADeclaredDialogShowsItsTermsAndItsButtonRunsBeforeHiding) {
    Declare("QUESTION").object().Get<Button>()->Click();
    ASSERT_TRUE(window->isShown());
    EXPECT_EQ(HeaderText(), "Sell the crane?");
    const Ref<ModalWindowButton> sell = window->GetButtonById("sell");
    ASSERT_TRUE(sell);
    EXPECT_EQ(sell->buttonLabel->text(), "Sell") << "labels are terms in capitals";
    EXPECT_EQ(sell->object().name, "Button sell");

    sell->Get<Button>()->Click();
    EXPECT_EQ(sold, 1);
    EXPECT_FALSE(window->isShown());
}

TEST_F(DialogsTest, AHoldingConditionFillsTheDialogButShowsNothing) {
    ModalWindowUI& declared = Declare("QUESTION");
    auto& condition = declared.object().Child("Conditions").Add<Condition>();
    declared.conditionsObject = condition.object();
    // A condition that holds keeps the dialog shut, which is easy to read the wrong way round. The
    // header and the button are filled in all the same, so finding them does not prove that the
    // window is showing.
    condition.holds = true;
    declared.ShwoWindow();
    EXPECT_FALSE(window->isShown());
    EXPECT_EQ(HeaderText(), "Sell the crane?");
    EXPECT_TRUE(window->GetButtonById("sell"));

    condition.holds = false;
    declared.ShwoWindow();
    EXPECT_TRUE(window->isShown());
}

TEST_F(DialogsTest, TheClickPathShowsAnUntranslatedTermAsItStandsAndSkipsInactiveButtons) {
    // OnClick is called directly here, without a click on the Button. The header matches no added
    // term, and it contains a colon and a number, like the name that the menu suggests for a
    // company.
    Declare("Do you want your company to be named: Company no. 3", false).OnClick();
    EXPECT_EQ(HeaderText(), "Do you want your company to be named: Company no. 3");
    EXPECT_FALSE(window->GetButtonById("sell"));
    EXPECT_TRUE(window->isShown());
}

// Initialize begins a new filling and frees the ids of the last one, so "yes" is refused the
// second time but accepted after it. The two "No" buttons have no id and do not clash.
TEST_F(DialogsTest, ButtonIdsAreUniqueInOneFilling) {
    window->Initialize();
    window->AddButton(screens::DialogYesButton(), "Yes", {}, "yes");
    window->AddButton(screens::DialogNoButton(), "No");
    window->AddButton(screens::DialogNoButton(), "No");
    EXPECT_THROW(window->AddButton(screens::DialogYesButton(), "Yes", {}, "yes"), std::invalid_argument);
    window->Initialize();
    EXPECT_NO_THROW(window->AddButton(screens::DialogYesButton(), "Yes", {}, "yes"));
}

// There is room for one pending action. The click on Second replaces what First registered, and
// the first click on Back uses it up, so the next one finds nothing: 0 runs for First, 1 for
// Second.
TEST_F(DialogsTest, ABackActionRunsOnceAndTheLatestRegistrationWins) {
    Object& managers = Object::Create("Managers");
    managers.Add<WindowsManager>();
    Object& first = Object::Create("First");
    first.Add<Button>();
    int firstRuns = 0, secondRuns = 0;
    first.Add<WindowBackRegister>().onBackEvents.authored.Add(&first, [&] { ++firstRuns; });
    Object& second = Object::Create("Second");
    second.Add<Button>();
    second.Add<WindowBackRegister>().onBackEvents.authored.Add(&second, [&] { ++secondRuns; });
    Object& back = Object::Create("Back");
    back.Add<Button>();
    back.Add<WindowBackInvoke>();

    back.Get<Button>()->Click(); // Nothing is pending.
    first.Get<Button>()->Click();
    second.Get<Button>()->Click();
    back.Get<Button>()->Click();
    back.Get<Button>()->Click();
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
}

TEST_F(DialogsTest, ASpriteSheetIsReadOnceAndAMissingOneStaysEmpty) {
    // The first request for a sheet fixes its contents, so circle has to be added before it and
    // base after it.
    Resources::Add<Sprite>("icons_atlas/circle");
    SpritesAtlas& atlas = SpritesAtlas::GetInstance();
    EXPECT_TRUE(atlas.GetSprite("icons_atlas", "circle"));
    Resources::Add<Sprite>("icons_atlas/base");
    EXPECT_FALSE(atlas.GetSprite("icons_atlas", "base")) << "the sheet was read again";
    EXPECT_FALSE(atlas.GetSprite("no_such_sheet", "circle"));
    Resources::Add<Sprite>("no_such_sheet/circle");
    EXPECT_FALSE(atlas.GetSprite("no_such_sheet", "circle")) << "a missing sheet is remembered as empty";
}

} // namespace
} // namespace bw
