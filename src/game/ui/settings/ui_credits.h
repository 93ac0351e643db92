#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace bw {

class Text;

/// Who made the game and what it is made with: the version, the maker's links, and the licences of the libraries
/// and fonts.
class UICredits : public Component {
public:
    /// A library or font, as `data/credits.toml` lists it.
    struct Part {
        std::string name, holder, licence;
    };

    Ref<Text> version;
    Ref<Object> profiles; ///< The profile list, hidden while the credits show; or none.

    static std::vector<Part> Parts();

    void Open();
    void ShowPanel();
    void Close();
    void HidePanel();

    // Each opens a link of the environment's configuration; an empty one opens nothing.

    void OpenDevPage();
    void OpenHomePage();
    void OpenFanpage();
    void OpenPolicy();
    void OpenSupportEmail();
    void OpenRate() {}

private:
    void OnEnable() override { ShowVersion(); }
    void ShowVersion();
};

} // namespace bw
