/*
 * Keeps the names of the 32 layers in one table, where a layer's index is its place.
 */
#include "engine/scene/layer.h"

#include "engine/core/containers.h"
#include "engine/core/per_app.h"

#include <array>
#include <string>

namespace bw {
namespace {

AppStatic<std::array<std::string, Layer::kCount>> names;

} // namespace

std::optional<Layer> Layer::Named(std::string_view name) {
    // An empty name is refused first, as it would match a layer still unnamed.
    const int index = name.empty() ? -1 : IndexOf(*names, name);
    return index < 0 ? std::nullopt : std::optional(Layer{index});
}

std::string_view Layer::name() const { return names->at(index); }
void Layer::SetName(std::string_view name) const { names->at(index) = name; }

} // namespace bw
