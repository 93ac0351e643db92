#pragma once

#include <string>

namespace bw {

/// The id of the company that is being played; empty when there is none.
std::string CurrentCompanyId();

} // namespace bw
