#pragma once

#include "engine/scene/component.h"

namespace bw {

class MonoTask;
class OnMapArea;
class Text;

/// The banner after a step change: which step ended, which comes next, and what the ended one paid.
///
/// It remembers the site that was tracked when the step was about to change, so that a change of the tracked site in
/// between cannot lend it another site's step or an old pay.
class UINextTask : public Component {
public:
    Ref<Object> content; ///< The banner. Its own animation hides it.
    Ref<Text> profit, taskText;
    Ref<MonoTask> currentTask; ///< The step that is ending.
    int currentProfit = 0;

    void PrepareNextTask();
    void ShowNextTask();

private:
    void OnEnable() override;

    Ref<OnMapArea> preparedSite; ///< None when no site with a building was tracked.
};

} // namespace bw
