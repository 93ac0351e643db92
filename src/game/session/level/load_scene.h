#pragma once

#include "engine/scene/component.h"

namespace bw {

class IValidator;

/// What a menu's button does when it leads to another scene.
class LoadScene : public Component {
public:
    std::string sceneName;
    bool loadAdditive = false;
    bool loadAsync = false;
    bool validate = false;      ///< Only if `newProfile` has been filled in.
    Ref<IValidator> newProfile; ///< The new-company panel, which knows whether a name has been given.

    void Load();
};

} // namespace bw
