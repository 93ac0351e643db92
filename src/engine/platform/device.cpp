#include "engine/platform/device.h"

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/core/text.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

namespace bw {
namespace {

constexpr long kBytesPerMb = 1024 * 1024;

/// The facts that a run has been given, in place of the machine's.
struct SimulatedDevice {
    struct Facts {
        int memoryMb;
        std::string language;
    };
    std::optional<Facts> facts;
};

const std::optional<SimulatedDevice::Facts>& Simulated() { return PerApp<SimulatedDevice>().facts; }

constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLanguageNames{{
    {"en", "English"},
    {"de", "German"},
    {"fr", "French"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"pl", "Polish"},
    {"nl", "Dutch"},
    {"pt", "Portuguese"},
    {"cs", "Czech"},
    {"ru", "Russian"},
    {"tr", "Turkish"},
    {"sv", "Swedish"},
}};

/// Such as "de_DE.UTF-8", from the first of the variables that the system's conventions look at.
std::string_view LocaleSetting() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

std::string_view LanguageNameOf(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [known, name] : kLanguageNames)
        if (code == known) return name;
    return "English";
}

/// Only web and mail links, and none that could carry a second argument or a line of its own.
bool IsOpenableLink(std::string_view url) {
    const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    const bool plain = std::ranges::none_of(url, [](char c) { return std::uint8_t(c) <= ' ' || c == 0x7F; });
    return knownScheme && plain && !url.ends_with(':') && !url.ends_with("//");
}

} // namespace

int Device::SystemMemoryMb() {
    if (Simulated()) return Simulated()->memoryMb;
    return int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / kBytesPerMb);
}

std::string Device::SystemLanguage() {
    return Simulated() ? Simulated()->language : std::string(LanguageNameOf(LocaleSetting()));
}

void Device::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void Device::OpenUrl(std::string_view url) {
    if (!IsOpenableLink(url)) {
        if (!url.empty()) Log::Warning("Not a link that opens: {}", url);
        return;
    }
    if (Simulated()) {
        Log::Info("Would open {}", url);
        return;
    }
    // The system's opener is started directly, with the link as its one argument: no shell reads it.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Device::Simulate(int memoryMb, std::string language) {
    PerApp<SimulatedDevice>().facts = SimulatedDevice::Facts{memoryMb, std::move(language)};
}

} // namespace bw
