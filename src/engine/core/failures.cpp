/*
 * Counts callback failures, keeps the latest text and logs it.
 */
#include "engine/core/failures.h"

#include "engine/core/log.h"

namespace bw::Failures {
namespace {

int count = 0;
std::string last;

std::string DescribeCurrentException() {
    try {
        // Re-raises the exception being handled to learn its type; with none in flight this ends
        // the process.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown exception";
    }
}

} // namespace

void ReportCurrentException(std::string_view where) {
    ++count;
    last = fmt::format("{}: {}", where, DescribeCurrentException());
    Log::Write(Log::Level::Error, last);
}

int Count() { return count; }
const std::string& Last() { return last; }

} // namespace bw::Failures
