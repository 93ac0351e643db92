#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace bw {

class Text;

/// Shows the screen of the season that is running, if the scene has one for it, above its siblings.
class SeasonMsg : public Component {
public:
    struct SeasonScreen {
        std::string id; ///< A season's id.
        Ref<Object> panel;
    };

    Ref<Object> currentActive; ///< The screen shown, or none.
    std::vector<SeasonScreen> screens;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// The message of the running season and how long it lasts.
class SeasonPanel : public Component {
public:
    Ref<Text> msgContainer; ///< Without it the panel shows nothing.
    Ref<Text> timeLeft;     ///< Without it only the message.

    /// Says how long a season of so many more seconds lasts: whole days, hours and minutes.
    static std::string Duration(double seconds);

private:
    void OnEnable() override;
};

} // namespace bw
