#pragma once

#include "engine/scene/component.h"

namespace bw {

class UINewProfile;

/// What a menu's button does when it leads to another scene.
class LoadScene : public Component {
public:
    std::string sceneName;
    bool loadAdditive = false;
    bool loadAsync = false;
    bool validate = false; ///< Only if `newProfile` has been filled in.
    Ref<UINewProfile> newProfile;

    void Load();
};

} // namespace bw
