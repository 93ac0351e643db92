#include "memory.h"

#include <fstream>
#include <string>

namespace bw::bench {

void ForgetPeakMemory() {
    // Writing 5 resets the kernel's high-water mark of resident memory for this process.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024; // Given in kilobytes.
    return 0;
}

} // namespace bw::bench
