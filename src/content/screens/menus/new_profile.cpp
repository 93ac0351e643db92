/*
 * Builds the form for a new company: a name field, a chooser of faces and the button that creates
 * the company. The panel component gets references to the input, the pages, the suggestion and the
 * scene loader, so that it can work them from its own code. The create button carries several
 * components besides its click handler, and the order in which they are added matters. The page is
 * returned hidden.
 */
#include "content/screens/kit/frames.h"
#include "content/screens/menus/avatars.h"
#include "content/screens/menus/dialog.h"
#include "content/screens/menus/profile_screens.h"
#include "game/hud/change_modal_window.h"
#include "game/session/level/load_scene.h"
#include "game/session/scene_names.h"
#include "game/ui/frame/screen_manager.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/ui/profiles/ui_new_profile.h"
#include "game/ui/profiles/ui_profile.h"

namespace bw::screens {
namespace {

using namespace theme;

constexpr float kCardWidth = 640;
// A face of 120 centred on this page leaves 40 free at each side and 8 above and below.
constexpr Vec2 kAvatarPage{200, 136};
constexpr float kAvatarSide = 120;

Ref<Sprite> Avatar(const std::string& name) {
    // The sheet and the name are the two parts that AddAvatarSprites joins into a sprite's path.
    return SpritesAtlas::GetInstance().GetSprite(UIProfile::kAvatarSheet, name);
}

/// The faces, one a page, between buttons that turn the pages.
PagedView& AvatarChooser(const Component& card) {
    HorizontalLayout& row = Row({card, "Avatars"}, kM);
    row.alignment = anchor::kCenter;
    UIButton& previous = IconButton({row, "Previous"}, "chevron-left");
    PagedView& pages = Pages({row, "Pages"}, kAvatarPage);
    // Pages follow the order of AvatarNames, so the second page shows the surveyor.
    for (const std::string& name : AvatarNames()) {
        WidgetRect& page = Box({*pages.content, name});
        page.SetSize(kAvatarPage);
        const Vec2 face{kAvatarSide, kAvatarSide};
        Picture({page, "Face"}, Avatar(name), face).rect().Pin(anchor::kCenter, {}, face);
    }
    UIButton& next = IconButton({row, "Next"}, "chevron-right");
    previous.onClick.authored.Add(&pages, &PagedView::PreviousPage);
    next.onClick.authored.Add(&pages, &PagedView::NextPage);
    return pages;
}

/// The reminder to type a name; from the second empty attempt on, the offer of a suggested name.
void RemindOfName(Object& create, UINewProfile& panel) {
    auto& reminder = create.Add<ModalWindowUI>();
    reminder.headerText = "NAME_REMINDER";
    reminder.descriptionText = "NAME_REMINDER_DESCRIPTION";
    reminder.conditionsObject = panel.object();
    reminder.buttons = {{.buttonID = "ok", .buttonLabel = "OK"}};

    auto& suggestion = create.Add<ChangeModalWindow>();
    // The suggestion holds on to the plain reminder, so both must sit on objects that live equally
    // long; here they share the create button.
    suggestion.reminder = reminder;
    suggestion.newDescr = "NAME_SUGGESTION_DESCRIPTION";
    ModalWindowUI::ButtonData no{.buttonID = "no", .buttonPrefab = DialogNoButton(), .buttonLabel = "NO"};
    ModalWindowUI::ButtonData yes{.buttonID = "yes", .buttonLabel = "YES"};
    yes.buttonEvents.authored.Add(&panel, &UINewProfile::AcceptSuggestedName);
    // The list copies both entries, so AcceptSuggestedName is added to yes before this line. The
    // entry for no has no event and changes nothing.
    suggestion.buttons = {no, yes};
    panel.reminder = suggestion;
}

} // namespace

UINewProfile& BuildNewProfile(Object& canvas, ScreenManager& screens) {
    const Page page = FullPage({canvas, "NewProfile"}, "NEW_COMPANY", kGlass);
    page.back.onClick.authored.Add(&screens, &ScreenManager::Back);
    auto& panel = page.root.Add<UINewProfile>();
    // The same list that AvatarChooser turns into pages, so a page and its name share an index:
    // the operator is entry 2 in both.
    panel.avatars = AvatarNames();

    Image& card = Panel({page.body, "Card"});
    card.rect().Pin(anchor::kCenter, {}, {kCardWidth, 0}).FitContent(false, true);
    VerticalLayout& column = Column(card, kM, Insets::All(kL));
    Label({column, "NameHeading"}, "COMPANY_NAME", kOverline, kMutedInk);
    panel.input = TextField({column, "Name"}, "COMPANY_NAME_PLACEHOLDER");
    Label({column, "AvatarHeading"}, "CHOOSE_AVATAR", kOverline, kMutedInk);
    panel.scroll = AvatarChooser(column);
    Box({column, "Gap"}).SetHeight(kS);

    UIButton& create = TextButton({column, "Create"}, "CREATE_COMPANY", Look::Primary, "check");
    // In this order: the company is made, then the reminder is shown if it has no name.
    create.onClick.authored.Add(&panel, &UINewProfile::CreateProfile);
    RemindOfName(create.object(), panel);
    // Unlike the play button of the company list, this loader gets no click handler here. The
    // panel receives it as enterTown.
    auto& enter = create.object().Add<LoadScene>();
    enter.sceneName = std::string(SceneNames::kPreGame);
    enter.validate = true;
    enter.newProfile = panel;
    panel.enterTown = enter;
    // The page's focus starts in the name field; the field must exist by now.
    page.focus.first = panel.input;

    AnimateOpening(page.root);
    page.root.SetActive(false);
    return panel;
}


} // namespace bw::screens
