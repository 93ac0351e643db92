#pragma once

#include "engine/core/containers.h"

#include <algorithm>

namespace bw {

/// The tool that a carrier changes to next: the first that fits after `current`, round to the start of the list.
/// None when nothing else fits, or when `current` is not in the list at all.
template <class Tool, class Fits>
Ref<Tool> NextFittingTool(const RefList<Tool>& tools, Ref<Tool> current, Fits fits) {
    RefList<Tool> fitting;
    for (const Ref<Tool> tool : tools)
        if (tool && fits(*tool)) fitting.push_back(tool);
    if (fitting.empty()) return nullptr;
    if (!current) return fitting.front();
    const auto at = std::ranges::find(fitting, current);
    if (at == fitting.end() || fitting.size() == 1) return nullptr;
    return std::next(at) == fitting.end() ? fitting.front() : *std::next(at);
}

} // namespace bw
