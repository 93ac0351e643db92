#pragma once

#include "engine/core/routine.h"
#include "engine/scene/template.h"
#include "game/ui/frame/click_action.h"

#include <memory>
#include <vector>

namespace bw {

class ScrollView;
class Text;
struct Profile;

/// A company's backups, newest first, in packs that are made as the player scrolls down to them.
class UIRestoreProfile : public Component {
public:
    static constexpr int kLoadPackSize = 15;

    Template restorePointPrefab; ///< A row with `RestorePointItem`.
    Ref<Object> restorePointsContainer;
    Ref<Object> noSavesLabel;
    Ref<Object> profiles; ///< The profile list, which the panel's close control shows again.
    int saveID = 0;       ///< The company's current save counter.
    Ref<ScrollView> scrollRect;
    int loadPackSize = kLoadPackSize;
    /// The vertical scroll position, with 0 at the bottom, below which the next pack is made. Above 0, or the
    /// bottom is never passed and only the first pack shows.
    float minScrollRectPos = 0.1f;
    std::vector<std::shared_ptr<Profile>> currentProfiles;
    int loaded = 0;

    /// Opens at the top, on the newest backups. A missing list counts as empty.
    void ShowPanel(std::vector<std::shared_ptr<Profile>> backups, int currentSaveID);
    void HidePanel() { object().SetActive(false); }
    /// Hides the panel and shows the profile list again.
    void Close();
    void LoadSaves(int start, int count);
    /// The newest first.
    static bool CompareSaves(const std::shared_ptr<Profile>& a, const std::shared_ptr<Profile>& b);

private:
    void ShowPanelCor(std::vector<std::shared_ptr<Profile>> backups);
    void OnFrame() override;
    void OnDisable() override { loaded = 0; }
};

/// One backup: its number, date and coins. A click asks, then starts the game from it.
class RestorePointItem : public ClickAction {
public:
    std::string profileId; ///< The company's name, as shown; the id to load by is the header's.
    Ref<Text> saveNumber, saveDate, coinsValue;
    Template confirmButton; ///< For the answer that restores; and the other, if the dialog has no quieter one.
    std::shared_ptr<Profile> profile;
    int currentSaveID = 0;

    void Build();
    /// Loads the backup in full and enters the game with it. A backup that cannot be read is said so in the
    /// dialog, and nothing changes.
    void LoadRestorePoint();

private:
    void OnClick() override;
    Routine TellFailed();
};

} // namespace bw
