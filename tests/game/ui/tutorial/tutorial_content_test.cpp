#include "content/screens/tutorial/tutorial_pages.h"
#include "engine/core/time.h"
#include "engine/platform/localization.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/tutorial/tutorial_ui.h"
#include "support/engine_test.h"

#include <numeric>
#include <set>

namespace bw {
namespace {

/// The game's pages in an overlay, under the manager of a new player.
class TutorialContentTest : public EngineTest {
protected:
    TutorialContentTest() {
        Object& root = Object::Create("Tutorial 1").Hidden();
        overlay = root.Add<TutorialUI>();
        overlay->content = root.Child("Content").Hidden();
        overlay->pages = screens::TutorialPages();
        root.SetActive(true);
        manager = Object::Create("TutorialManager").Add<TutorialManager>();
    }

    /// Closes each page as it comes, and notes it.
    void CloseAll(std::vector<int>& seen, std::vector<bool>& froze) {
        while (overlay->isShowing) {
            seen.push_back(overlay->currentPage);
            froze.push_back(Time::Scale() == 0);
            overlay->Close();
        }
    }

    Ref<TutorialUI> overlay;
    Ref<TutorialManager> manager;
};

struct Announcement {
    int page;
    bool close = false, forced = false;
};

// What the game announces, moment by moment, as a player does what each page says. Moments that come again (a part
// snaps, a bed fixes its load) announce again.
const std::vector<std::vector<Announcement>> kPlaythrough{
    {{7}, {6}, {5}, {4}, {3}, {2}, {1}, {0}}, // the level starts
    {{25, true}, {8, true, true}},            // the map opens
    {{10, true}},                             // the bus station is taken
    {{13}},                                   // the excavator reaches the pit
    {{14, true}},                             // work mode
    {{15}},                                   // the bucket is emptied early
    {{16}},                                   // the parts step starts
    {{17}},
    {{17}}, // parts snap
    {{19}}, // the bed opens
    {{19}},
    {{20}},
    {{20}},                          // it closes, and fixes its load
    {{34}, {23}, {22, false, true}}, // the bus station is finished
    {{24, false, true}, {36}},       // the mixer is bought
    {{25, true}, {8, true, true}},   // the map opens
    {{26}},                          // a lot's projects
    {{27, false, true}},             // the cabin is started
    {{28, false, true}},             // the pour step
    {{29}},                          // concrete is bought
    {{30}},                          // the mixer leaves the plant
    {{31, false, true}},             // timber from the sawmill
    {{32}},                          // walls
    {{33, false, true}},             // the roof
    {{34}, {23}, {22, false, true}}, // the cabin is finished
    {{24, false, true}, {36}},       // another machine is bought
    {{25, true}, {8, true, true}},   // and the map, once more, shows nothing
};

TEST_F(TutorialContentTest, DoingWhatEachPageSaysLeadsThroughEveryPageInOrder) {
    std::vector<int> seen;
    std::vector<bool> froze;
    for (const std::vector<Announcement>& moment : kPlaythrough) {
        for (const Announcement& a : moment) TutorialManager::TriggerTutorial(a.page, a.close, a.forced);
        CloseAll(seen, froze);
    }
    std::vector<int> all(TutorialManager::kPageCount);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(seen, all);
    EXPECT_FALSE(overlay->content->activeSelf());
    // The pages over a finished building let it turn in the viewer; the rest hold the game still.
    const std::set<int> overTheViewer{22, 23, 26, 34, 35};
    for (int page = 0; page < Count(froze); ++page)
        EXPECT_EQ(froze[page], !overTheViewer.contains(seen[page])) << "page " << seen[page];
}

TEST_F(TutorialContentTest, EveryPageReadsInEachLanguageAndForEachDevice) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (int number = 0; number < Count(overlay->pages); ++number) {
            const TutorialPage& page = *overlay->Page(number);
            const std::string keysTerm = Localization::Term("TUTORIAL_", page.name, "_DESCRIPTION_KEYS");
            for (const InputDevice device : {InputDevice::Touch, InputDevice::Keys, InputDevice::Controller}) {
                const std::string text = page.Description(device);
                EXPECT_FALSE(text.empty() || text.starts_with("TUTORIAL_")) << language << " page " << number;
                // A text for keys that names a control the device lacks falls back to the finger's, which is wrong.
                if (device != InputDevice::Touch && Localization::HasTerm(keysTerm)) {
                    EXPECT_NE(text, Localization::TranslateName("TUTORIAL_", page.name, "_DESCRIPTION"))
                        << language << " page " << number << " device " << int(device);
                }
            }
            EXPECT_FALSE(page.Header().starts_with("TUTORIAL_")) << language << " page " << number;
        }
    }
    EXPECT_THAT(Localization::MissingTerms(), testing::IsEmpty());
}

} // namespace
} // namespace bw
