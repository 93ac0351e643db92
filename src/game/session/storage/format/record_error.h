#pragma once

#include <stdexcept>

namespace bw {

/// The bytes are not a record of the expected layout: cut short, damaged, or of another type.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bw
