#pragma once

namespace bw::bench {

/// Forgets the process's highest resident memory so far, so that the next measurement's peak is its own and not that
/// of the measurements that ran before it in the same program.
void ForgetPeakMemory();

/// The most memory that the process has held resident since it began or since `ForgetPeakMemory`, in megabytes.
double PeakMegabytes();

} // namespace bw::bench
