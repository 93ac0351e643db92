#pragma once

#include "driver/driver.h"

namespace bw::driver {

struct Answer {
    bool ok = false;
    std::string json; ///< One line.
};

/// Carries out one line of the driver's language, which docs/driver.md describes. It does not throw.
Answer Execute(Driver& driver, std::string_view line);

} // namespace bw::driver
