#pragma once

namespace bw {
struct EnvironmentConfiguration;
}

namespace bw::level {

/// Gives the session the start of a new company, as "company.toml" says: its coins and its first vehicle.
void ConfigureCompanyStart(EnvironmentConfiguration& configuration);

} // namespace bw::level
