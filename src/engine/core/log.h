#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The plain log, on standard error.
namespace bw::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
void VWrite(Level level, fmt::string_view format, fmt::format_args args);
/// Lines below `level` are not printed. The default is `Info`.
void SetThreshold(Level level);
/// Also hands every line, printed or not, to `listener` until the application ends.
void Tap(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    VWrite(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    VWrite(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    VWrite(Level::Warning, format, fmt::make_format_args(args...));
}
/// For a failure that the caller has dealt with. It is not counted as a failed callback.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    VWrite(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace bw::Log
