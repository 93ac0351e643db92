#pragma once

#include "engine/scene/component.h"

namespace bw {

class OnMapArea;
class Text;

/// Offers to finish the tracked site's current step at once, for the pay that it has earned so far.
class SkippTask : public Component {
public:
    Ref<Object> endButton;
    Ref<Object> skipTaskPanel;
    Ref<Text> profit;
    int currentProfit = 100;

    void OpenSkipTask();
    void CloseSkipTask() {
        if (skipTaskPanel) skipTaskPanel->SetActive(false);
    }
    void EndTask();

    void EnableSkipp(Ref<OnMapArea> /*area*/) {
        if (endButton) endButton->SetActive(true);
    }
    void DisableSkipp(Ref<OnMapArea> /*area*/) {
        if (endButton) endButton->SetActive(false);
    }
    void ChangedTarget(Ref<OnMapArea> area, bool refreshUI);
    void GameLoaded();

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace bw
