#pragma once

#include "engine/scene/component.h"

namespace bw {

/// The level's world markers of the tutorial: one object per page, of which only the shown page's is active.
class TutorialTriggers : public Component {
public:
    struct TutorialTrigger {
        Ref<Object> trigger;
        int tutorialPageNumber = 0;
    };

    /// Empty in a scene without the object "TutorialTriggers".
    static Ref<TutorialTriggers> Instance();

    std::vector<TutorialTrigger> triggers;

    /// Switches every marker off, and then the page's own on.
    void SetTriggers(int page);

private:
    void OnEnable() override;

    OrderedMap<int, Ref<Object>> triggersDictionary; ///< The first entry for a page wins.
};

/// A volume in the world that announces its page when the named vehicle drives in. It sees only the colliders that
/// the vehicles keep on the tutorial's layer.
class TutorialTriggerArea : public Component {
public:
    int tutorialPageNumber = 0;
    std::string vehicleTriggering; ///< The object name of the vehicle, or of the collider's own object.

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace bw
