#pragma once

#include <string>
#include <string_view>

/// Exceptions that escaped from a callback. The tick logs and counts each, and goes on with the next callback.
namespace bw::Failures {

/// Call from a `catch` block. `where` names the callback's owner.
void ReportCurrentException(std::string_view where);
/// Since the process began, so that a failure while the application shuts down is still seen.
int Count();
/// The text of the latest one.
const std::string& Last();

} // namespace bw::Failures
