#include "engine/core/per_app.h"

#include <utility>
#include <vector>

namespace bw {
namespace {

std::vector<std::pair<void (*)(void*), void*>>& CleanUps() {
    static std::vector<std::pair<void (*)(void*), void*>> cleanUps;
    return cleanUps;
}

} // namespace

void AtAppEnd(void (*cleanUp)(void*), void* context) { CleanUps().emplace_back(cleanUp, context); }

void EndApp() {
    // A clean-up may bring another single instance to life, which then gets its turn too.
    while (!CleanUps().empty()) {
        const auto [cleanUp, context] = CleanUps().back();
        CleanUps().pop_back();
        cleanUp(context);
    }
}

} // namespace bw
