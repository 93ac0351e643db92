#include "content/screens/tutorial/tutorial_pages.h"

#include "game/ui/tutorial/tutorial_manager.h"

#include <array>

namespace bw::screens {
namespace {

using Position = TutorialPage::TutorialPosiitionType;

struct PageEntry {
    std::string_view name; ///< Forms the page's terms in data/texts/tutorial.toml.
    bool showNext;         ///< Closing it shows the next page at once.
    bool freezeTime;       ///< Off for the pages that lie over a building turning in the model viewer.
    Position position;     ///< Clear of what the page points at.
};

constexpr auto T = Position::TOP, M = Position::MIDDLE, B = Position::BOTTOM;

// Each page that the game brings up after an action tells the player what to do next; the comment names that action.
constexpr std::array<PageEntry, TutorialManager::kPageCount> kPages{{
    {"Welcome", true, true, M}, // 0: the level starts
    {"Coins And Level", true, true, T},
    {"Steering", true, true, M},
    {"Pedals And Gear", true, true, M},
    {"Camera", true, true, M},
    {"Small Map", true, true, M},
    {"Pause Menu", true, true, M},
    {"Open The Map", false, true, M}, // 7
    {"The Map", true, true, B},       // 8: the map opens
    {"Bus Station", false, true, B},  // 9: the map stays open until the job is taken
    {"Job Taken", true, true, B},     // 10: a job is taken
    {"Switch To Excavator", true, true, T},
    {"Drive To The Pit", false, true, T},  // 12: its marker is the area at the pit
    {"Work Mode", false, true, T},         // 13: the excavator reaches the pit
    {"Dig", false, true, T},               // 14: a mode is picked
    {"Keep Digging", false, true, T},      // 15: the bucket is emptied early
    {"Crane", false, true, T},             // 16: a kit step starts
    {"Fetch With Flatbed", true, true, T}, // 17: a part snaps
    {"Open The Bed", false, true, T},
    {"Load And Close", false, true, T}, // 19: the bed opens or closes
    {"Deliver", true, true, T},         // 20: the bed fixes its load
    {"Crane Takes Over", false, true, T},
    {"Finished", true, false, B}, // 22: a building is finished
    {"Buy The Mixer", false, false, T}, // clear of the summary's buttons, which it asks for
    {"Open The Map Again", false, true, T}, // 24: a vehicle is bought
    {"Buy A Lot", false, true, B},          // 25: the map opens
    {"Choose The Cabin", false, false, B},  // 26: a lot's projects are shown; stays open until one is started
    {"Dig The Base", false, true, T},       // 27: a project is started
    {"Buy Concrete", false, true, T},       // 28: a pour starts
    {"Fill At The Plant", false, true, T},  // 29: buy is pressed in the store
    {"Pour", false, true, T},               // 30: the mixer leaves the plant
    {"Sawmill", false, true, T},            // 31: a delivery from the sawmill starts
    {"Walls", false, true, T},              // 32: wooden walls start
    {"Roof", false, true, T},               // 33: a roof starts
    {"Second Building", true, false, B},    // 34: a building is finished
    {"Another Machine", false, false, B},
    {"Farewell", false, true, M}, // 36: a vehicle is bought
}};

constexpr std::string_view kFolder = "Tutorial/Pages/";

TutorialPage& PageAsset(int number, const PageEntry& entry) {
    const std::string path = std::string(kFolder) + std::to_string(number);
    if (const Ref<TutorialPage> existing = Resources::Load<TutorialPage>(path)) return *existing;
    auto& page = Resources::Add<TutorialPage>(path);
    page.name = entry.name;
    page.showNext = entry.showNext;
    page.freezeTime = entry.freezeTime;
    page.position = entry.position;
    return page;
}

} // namespace

std::vector<TutorialUI::TutorialPageData> TutorialPages() {
    std::vector<TutorialUI::TutorialPageData> pages;
    pages.reserve(std::size(kPages));
    for (int number = 0; number < Count(kPages); ++number) pages.push_back({PageAsset(number, kPages[number])});
    return pages;
}

} // namespace bw::screens
