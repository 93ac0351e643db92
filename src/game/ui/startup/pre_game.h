#pragma once

#include "engine/scene/component.h"

namespace bw {

class Slider;
class Text;
struct SceneLoad;

/// The loading screen. It brings the level in behind itself, and steps aside once the company's world is restored.
class PreGame : public Component {
public:
    std::string levelName = "Game";
    Ref<Slider> slider;
    Ref<Object> gameFinalLoaded; ///< Hidden when loading starts. Without it, progress is not followed.
    Ref<Text> tellPerc;
    Ref<Object> loadingCanvas;

    /// The advertisement unit of the loading screen.
    static constexpr std::string_view kAdUnit = "Menu";

    /// Whether the loading screen that is shown for the `shown`th time brings an advertisement. `everyViews` is the
    /// remote setting: 0 means never, -1 every time from the second on.
    static bool IsAdDue(int shown, int everyViews);
    /// How often a loading screen has been shown since the application began.
    static int& adsCounter();

private:
    void OnEnable() override;
    void OnStart() override;
    void GameLoaded();
    void ShowProgress();
    Routine TrackProgress();
    Routine WaitUntilLoaded();

    std::shared_ptr<SceneLoad> loadingOperation;
};

} // namespace bw
