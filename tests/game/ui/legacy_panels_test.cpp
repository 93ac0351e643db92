#include "game/ui/frame/ui_panel.h"
#include "game/ui/legacy/ui_manager.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A panel with nothing to fill in.
class PlainPanel : public UIPanel {
public:
    void Build() override {}
};

using LegacyPanelsTest = EngineTest;

TEST_F(LegacyPanelsTest, TheOlderManagerKeepsTheLastFivePanelsAndGoesBackToTheOldest) {
    Object& ui = Object::Create("UI");
    std::vector<Ref<PlainPanel>> panels;
    for (int i = 0; i < 7; ++i) {
        Object& child = ui.Child("Panel" + std::to_string(i));
        child.Child("Content").SetActive(false);
        auto& panel = child.Add<PlainPanel>();
        panel.scriptName = child.name;
        panels.push_back(panel);
    }
    auto& legacy = ui.Add<UIManager>();
    for (int i = 0; i < 7; ++i) legacy.OpenPanel("Panel" + std::to_string(i));
    EXPECT_EQ(legacy.activePanel(), panels[6]);
    for (int expected = 1; expected <= 5; ++expected) EXPECT_EQ(legacy.GetFromQueue(), panels[expected]);
    EXPECT_FALSE(legacy.GetFromQueue()) << "an empty queue answers none";

    legacy.CloseActivePanel();
    EXPECT_EQ(legacy.GetFromQueue(), panels[6]) << "a closed panel goes into the history";

    legacy.OpenPanel("Panel0");
    legacy.OpenPanel("Panel1"); // The history holds Panel0 now.
    legacy.Back();
    EXPECT_EQ(legacy.activePanel(), panels[0]);
    EXPECT_TRUE(panels[0]->object().ChildAt(0).activeSelf());
    EXPECT_FALSE(panels[1]->object().ChildAt(0).activeSelf());
    EXPECT_EQ(legacy.GetFromQueue(), panels[1]);
}

} // namespace
} // namespace bw
