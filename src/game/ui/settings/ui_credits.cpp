/*
 * Shows the credits with the version, reads the list of parts from a data file, and opens links
 * taken from the current environment's configuration. Open and Close are a pair that hides the
 * profile list and brings it back; ShowPanel and HidePanel switch the credits alone and leave that
 * list as it is.
 */
#include "game/ui/settings/ui_credits.h"

#include "engine/core/data_table.h"
#include "engine/platform/device.h"
#include "engine/widgets/graphics/text.h"
#include "game/session/environment_configuration.h"

namespace bw {
namespace {

void OpenLink(const std::string& url) {
    if (!url.empty()) Device::OpenUrl(url);
}

} // namespace

std::vector<UICredits::Part> UICredits::Parts() {
    std::vector<Part> parts;
    const DataTable file = DataTable::Load("credits.toml");
    for (const DataTable& entry : file.Tables("part"))
        parts.push_back(
            {entry.Get<std::string>("name"), entry.Get<std::string>("holder"), entry.Get<std::string>("licence")});
    file.RejectUnknownKeys();
    return parts;
}

void UICredits::Open() {
    if (profiles) profiles->SetActive(false);
    ShowPanel();
}

void UICredits::ShowPanel() {
    ShowVersion();
    object().SetActive(true);
}

void UICredits::ShowVersion() {
    // The two literals are joined at compile time, so BRACKWOLD_VERSION has to be a string
    // literal.
    if (version) version->SetText("v " BRACKWOLD_VERSION);
}

void UICredits::Close() {
    object().SetActive(false);
    if (profiles) profiles->SetActive(true);
}

void UICredits::HidePanel() { object().SetActive(false); }

void UICredits::OpenDevPage() { OpenLink(EnvironmentConfiguration::Current().devPageUrl); }
void UICredits::OpenHomePage() { OpenLink(EnvironmentConfiguration::Current().homepage); }
void UICredits::OpenFanpage() { OpenLink(EnvironmentConfiguration::Current().fbFanpageUrl); }
void UICredits::OpenPolicy() { OpenLink(EnvironmentConfiguration::Current().quellorPolicy); }

void UICredits::OpenSupportEmail() {
    const std::string& address = EnvironmentConfiguration::Current().devSupportEmail;
    // The bare address is tested, as "mailto:" with nothing after it would get past the check in
    // OpenLink.
    if (!address.empty()) Device::OpenUrl("mailto:" + address);
}

} // namespace bw
