// A newcomer's first visit by one device alone: the language, a new company, the town, a vehicle from the dealer,
// save and leave, and the company entered again.

#include "engine/platform/localization.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/focus.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/ui/dealer/ui_dealer.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

enum class Device { Fingers, Keys, Controller };

std::string Name(const testing::TestParamInfo<Device>& info) {
    constexpr const char* kNames[] = {"Fingers", "Keys", "Controller"};
    return kNames[int(info.param)];
}

constexpr std::string_view kBought = "BoxTruck";
constexpr int kGranted = 50000;

/// Plays as a player who holds one device only. Controls are found as the player finds them, by what they show.
class MenusPlayTest : public PlayTest, public testing::WithParamInterface<Device> {
protected:
    Device device() const { return GetParam(); }

    /// The usable control that shows that text, or the one whose path ends so.
    static VisibleWidget Control(std::string_view target) {
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.control && widget.enabled && widget.tapPoint &&
                (widget.text == target || widget.path.ends_with(target)))
                return widget;
        throw CommandError(fmt::format("nothing usable shows \"{}\"", target));
    }
    static std::string Term(std::string_view term) { return Localization::Translate(term); }

    /// The control, worked by the device in hand: a tap, or the focus moved onto it and the submit button.
    void Use(const VisibleWidget& control) {
        if (device() == Device::Fingers) return hands.Tap(*control.object);
        FocusOn(*control.object);
        Press(device() == Device::Keys ? "Return" : "a");
    }
    void Use(std::string_view target) {
        game.WaitUntil([&] { return Hands::CanTap(target) || HasControl(target); }, 5);
        Use(Control(target));
        game.Wait(1);
    }
    /// The tutorial greets a new company with pages that a tap, the submit key or the controller's A turns. They stop
    /// at the first page that asks for something to be done.
    void TurnTutorialPages() {
        for (int page = 0; page < 20 && ShowsTutorialPage(); ++page) {
            if (device() == Device::Fingers) hands.Tap("TutorialCanvas/" + TutorialControl());
            else Press(device() == Device::Keys ? "Return" : "a");
            game.Wait(1.5f);
        }
    }
    static std::string TutorialControl() {
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.control && widget.tapPoint && widget.path.starts_with("TutorialCanvas/"))
                return widget.path.substr(std::string_view("TutorialCanvas/").size());
        return {};
    }
    static bool ShowsTutorialPage() { return !TutorialControl().empty(); }

    /// In the town keys and the controller drive, so the pause button answers its own key.
    void Pause() {
        if (device() == Device::Fingers) return Use("PauseButton");
        Press(device() == Device::Keys ? "Escape" : "start");
        game.Wait(1);
    }
    void Back() {
        if (device() == Device::Fingers) return Use("Back");
        Press(device() == Device::Keys ? "Escape" : "b");
        game.Wait(0.5f);
    }

    /// Walks the focus there, as the player would, by the arrow of the side where the control lies.
    void FocusOn(const Object& target) {
        bool acrossFirst = false;
        for (int press = 0; press < 60; ++press) {
            const Ref<Selectable> at = Focus::Current();
            if (at && &at->object() == &target && Focus::IsNavigating()) return;
            const Ref<Selectable> before = at;
            Press(Arrow(at, target, acrossFirst));
            // A list that the focus cannot leave that way: try the other axis.
            if (Focus::Current() == before && before) acrossFirst = !acrossFirst;
        }
        throw CommandError(fmt::format("the focus does not reach \"{}\"", target.Path()));
    }

    std::string Arrow(Ref<Selectable> from, const Object& to, bool acrossFirst) const {
        const bool keys = device() == Device::Keys;
        if (!from) return keys ? "Down" : "dpdown";
        const Vec2 a = Centre(from->object()), b = Centre(to);
        const bool vertical = (std::abs(b.y - a.y) > 8) != acrossFirst || std::abs(b.x - a.x) <= 8;
        if (vertical) return b.y > a.y ? (keys ? "Down" : "dpdown") : (keys ? "Up" : "dpup");
        return b.x > a.x ? (keys ? "Right" : "dpright") : (keys ? "Left" : "dpleft");
    }

    static Vec2 Centre(const Object& object) {
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.object == &object)
                return {widget.rect.x + widget.rect.width / 2, widget.rect.y + widget.rect.height / 2};
        return {};
    }
    static bool HasControl(std::string_view target) {
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (widget.control && widget.enabled && (widget.text == target || widget.path.ends_with(target)))
                return true;
        return false;
    }

    void Press(std::string_view name) {
        if (device() == Device::Controller) hands.PressPad(name);
        else hands.Press(name);
    }

    /// A name by the keys or the fingers; a controller, which cannot type, takes the name that the game suggests.
    void NameTheCompany(std::string_view name) {
        if (device() == Device::Controller) {
            Use(Term("CREATE_COMPANY"));
            Use(Term("OK"));
            Use(Term("CREATE_COMPANY"));
            Use(Term("YES"));
            return;
        }
        Use(Term("COMPANY_NAME_PLACEHOLDER"));
        Do(fmt::format("type \"{}\"", name));
        game.Wait(0.5f); // The typed text lands in the next tick.
        Use(Term("CREATE_COMPANY"));
    }

    /// The dealer's buy button on the row of that model, scrolled into sight by a finger or by the focus.
    void BuyAtTheDealer(const VehicleObject& model) {
        const std::string shown = Localization::TranslateName("VEHICLE_", model.vehicleName);
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (const auto buy = BuyButtonBeside(shown)) return Use(*buy);
            if (device() == Device::Fingers)
                Do("touch down 1 640 600\nwait 0.05\ntouch move 1 640 350\nwait 0.05\ntouch move 1 640 200\ntouch up 1 "
                   "640 200\nwait 2");
            else Press(device() == Device::Keys ? "Down" : "dpdown");
        }
        throw CommandError("the dealer shows no way to buy " + shown);
    }

    /// The buy button of the row that names the vehicle, while a finger can reach all of it.
    static std::optional<VisibleWidget> BuyButtonBeside(std::string_view vehicleName) {
        for (const VisibleWidget& name : Widgets::ListVisible()) {
            if (name.control || name.text != vehicleName) continue;
            const Ref<UIDealerItem> row = name.object->GetInParents<UIDealerItem>();
            if (!row || !row->buyButton) continue;
            for (const VisibleWidget& widget : Widgets::ListVisible())
                if (widget.object == &row->buyButton->object() && widget.tapPoint && !widget.cut &&
                    widget.rect.y + widget.rect.height < float(Screen::height()) - 24)
                    return widget;
        }
        return std::nullopt;
    }

    /// What the screen shows, for a failure's message.
    static std::string Shown() {
        std::string shown;
        for (const VisibleWidget& widget : Widgets::ListVisible())
            if (!widget.text.empty()) shown += fmt::format("\n  {} \"{}\"", widget.path, widget.text);
        return shown;
    }
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
        if (!game.WaitUntil(condition, seconds))
            throw CommandError(fmt::format("timed out waiting for {}:{}", what, Shown()));
    }

    static bool InScene(std::string_view scene) { return Scenes::Find(scene) && !Scenes::IsLoading(); }
};

TEST_P(MenusPlayTest, ANewcomerFoundsACompanyBuysAVehicleLeavesAndComesBack) {
    game.Wait(3);
    Use(device() == Device::Keys ? "English" : "Deutsch");
    Use(Term("CONTINUE"));
    EXPECT_EQ(Localization::CurrentLanguage(), device() == Device::Keys ? "English" : "German");
    Use(Term("NEW_COMPANY"));
    NameTheCompany("Grün & Söhne <b>Bau</b>");
    Await("the town", IsInTown, 90);
    const std::string name = Company().userName;
    EXPECT_EQ(name, device() == Device::Controller ? "Company no. 1" : "Grün & Söhne <b>Bau</b>");
    Shot(fmt::format("{}-town", Name({device(), 0})));
    TurnTutorialPages();
    EXPECT_FALSE(ShowsTutorialPage());

    Do(fmt::format("grant coins {}", kGranted));
    const int coins = Company().profileData.coins;
    VehicleObject& model = *Resources::Load<VehicleObject>(std::string(Folders::kVehicles).append(kBought));
    Pause();
    Use(Term("GO_DEALER"));
    BuyAtTheDealer(model);
    game.Wait(2);
    TurnTutorialPages(); // A bought vehicle has its page.
    EXPECT_TRUE(Session().HasVehicle(model));
    EXPECT_EQ(Company().profileData.coins, coins - model.coinPrice);
    Shot(fmt::format("{}-dealer", Name({device(), 0})));

    Back();
    Use(Term("SAVE_AND_EXIT"));
    Await(
        "the menu", [] { return InScene(SceneNames::kMenu) && !IsInTown(); }, 30);
    Use(Term("PLAY"));
    Await("the town again", IsInTown, 90);
    EXPECT_EQ(Company().userName, name);
    EXPECT_EQ(Company().profileData.coins, coins - model.coinPrice);
    EXPECT_TRUE(Session().HasVehicle(model));
    EXPECT_EQ(game.shortcuts, 1) << "only the coins are granted";
}

INSTANTIATE_TEST_SUITE_P(ByOneDevice, MenusPlayTest, testing::Values(Device::Fingers, Device::Keys, Device::Controller),
                         Name);

} // namespace
} // namespace bw::driver
