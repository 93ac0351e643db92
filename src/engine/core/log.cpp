/*
 * Formats a line, prints it through one spdlog logger and then passes it to the listeners. The
 * logger and its threshold last for the process, the listeners for one application.
 */
#include "engine/core/log.h"

#include "engine/core/per_app.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace bw::Log {
namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    // Indexed by the enum's value, so the order must match `Level`.
    return kLevels[int(level)];
}

AppStatic<std::vector<std::function<void(Level, std::string_view)>>> taps;

} // namespace

void Write(Level level, std::string_view message) {
    Logger().log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
    // Outside the logger's filter: a debug line reaches the listeners even when the threshold is
    // `Info`.
    for (const auto& tap : *taps) tap(level, message);
}

void VWrite(Level level, fmt::string_view format, fmt::format_args args) { Write(level, fmt::vformat(format, args)); }

void SetThreshold(Level level) { Logger().set_level(ToSpdlog(level)); }

void Tap(std::function<void(Level, std::string_view)> listener) { taps->push_back(std::move(listener)); }

} // namespace bw::Log
