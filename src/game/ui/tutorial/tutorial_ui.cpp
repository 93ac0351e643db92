#include "game/ui/tutorial/tutorial_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/ui/tutorial/tutorial_controls.h"
#include "game/ui/tutorial/tutorial_game.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_triggers.h"

#include <string>

namespace bw {
namespace {

constexpr std::string_view kObjectName = "Tutorial 1";
constexpr std::string_view kAnalyticsCategory = "Tutorial";

constexpr std::string_view kPositionTriggers[] = {"Top", "Middle", "Bottom"};

std::string_view PositionTrigger(TutorialPage::TutorialPosiitionType position) {
    switch (position) {
    case TutorialPage::TutorialPosiitionType::TOP: return "Top";
    case TutorialPage::TutorialPosiitionType::BOTTOM: return "Bottom";
    case TutorialPage::TutorialPosiitionType::MIDDLE: break;
    }
    return "Middle";
}

/// Moves the box to the page's place. A trigger for the place that the box is in is never taken, and would pull the
/// box back there after the next page has moved it: so only the page's own stays set.
void Place(Animator& animator, TutorialPage::TutorialPosiitionType position) {
    for (const std::string_view trigger : kPositionTriggers) animator.ResetTrigger(trigger);
    animator.SetTrigger(PositionTrigger(position));
}

} // namespace

std::string TutorialPage::Header() const { return Localization::TranslateName("TUTORIAL_", name, "_HEADER"); }
std::string TutorialPage::Description(InputDevice device) const {
    const std::string term = Localization::Term("TUTORIAL_", name, "_DESCRIPTION");
    // The mouse goes with the keys; a finger reads the page as it is written.
    if (device != InputDevice::Touch && Localization::HasTerm(term + "_KEYS"))
        if (std::string named = NameControls(Localization::Translate(term + "_KEYS"), device); !named.empty())
            return named;
    return Localization::Translate(term);
}

Ref<TutorialUI> TutorialUI::Instance() { return FindCached<TutorialUI>(kObjectName); }

void TutorialUI::ShowPage(int page) {
    if (isShowing) return;
    const Ref<TutorialPage> asset = Page(page);
    // A number that no page has shows nothing: the box stays as it is and the next announcement is heard.
    if (!asset) return;
    isShowing = true;
    currentPage = page;
    currentTutorial = asset;
    Present(page, *asset);
}

void TutorialUI::Present(int number, const TutorialPage& page) {
    if (content && !content->activeSelf()) content->SetActive(true);
    object().SetSiblingIndex(object().parent() ? object().parent()->childCount() : 0);
    QLAnalytics::LogEvent(kAnalyticsCategory, "Show", std::to_string(number), 1);
    ShowTexts(page);
    if (contentAnimator) Place(*contentAnimator, page.position);
    SetMasks(number);
    if (const Ref<TutorialTriggers> triggers = TutorialTriggers::Instance()) triggers->SetTriggers(number);
    if (page.freezeTime) Time::SetScale(0);
    if (closeButton) closeButton->SetEnabled(page.canCloseWithClick);
    if (closeArrow) closeArrow->SetActive(page.canCloseWithClick);
    if (number == 1) QLAnalytics::LogPlainEvent("EventTutorialBegin");
    if (number + 1 == Count(pages)) QLAnalytics::LogPlainEvent("EventTutorialComplete");
}

void TutorialUI::ShowTexts(const TutorialPage& page) {
    textsFor_ = Input::LastDevice();
    if (header) header->SetText(page.Header());
    if (description) description->SetText(page.Description(textsFor_));
}

void TutorialUI::OnFrame() {
    if (isShowing && currentTutorial && Input::LastDevice() != textsFor_) ShowTexts(*currentTutorial);
}

void TutorialUI::ShowPages(const std::vector<int>& replay) {
    pagesToShow.emplace(replay.begin(), replay.end());
    // A replay of nothing that exists leaves the game as it was.
    if (!ShowNextOfReplay()) pagesToShow.reset();
}

bool TutorialUI::ShowNextOfReplay() {
    while (!isShowing && pagesToShow && !pagesToShow->empty()) {
        const int next = pagesToShow->front();
        pagesToShow->pop_front();
        ShowPage(next);
    }
    return isShowing;
}

void TutorialUI::Close() {
    Time::SetScale(1);
    // An open panel lets the vehicle go itself when it closes; resuming it here would set it loose under the panel.
    if (!tutorial_game::PanelIsOpen()) tutorial_game::ResumeDrivenVehicle();
    CloseMasks();
    isShowing = false;
    if (pagesToShow) {
        if (ShowNextOfReplay()) return;
        pagesToShow.reset();
    } else if (currentTutorial && currentTutorial->showNext && TutorialManager::Instance()) {
        TutorialManager::TriggerTutorial(TutorialManager::Instance()->currentTutorial, false, false);
        // Past the last page the chain ends, and the box goes away as after any other page.
        if (isShowing) return;
    }
    if (content) content->SetActive(false);
}

void TutorialUI::SetMasks(int page) {
    if (!dictionaryReady) PrepareDictionary();
    CloseMasks();
    const RefList<Object>* shown = maskTriggersDictionary.Find(page);
    if (!shown) shown = maskTriggersDictionary.Find(kDefaultMasks);
    if (!shown) return;
    for (const Ref<Object>& mask : *shown)
        if (mask) mask->SetActive(true);
}

void TutorialUI::CloseMasks() {
    for (const MaskTrigger& trigger : maskTriggers)
        if (trigger.mask) trigger.mask->SetActive(false);
}

void TutorialUI::PrepareDictionary() {
    // Built afresh on each enabling, so that a mask is listed once however often the overlay comes back.
    maskTriggersDictionary.clear();
    for (const MaskTrigger& trigger : maskTriggers)
        maskTriggersDictionary[trigger.tutorialPageNumber].push_back(trigger.mask);
    dictionaryReady = true;
}

void TutorialUI::OnDestroy() {
    // Leaving the level on a freezing page must not leave the next one standing still.
    Time::SetScale(1);
}

} // namespace bw
