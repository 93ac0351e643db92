/*
 * Finds a plot's name for the player by the asset's `name`, not by `parcelName`.
 */
#include "game/construction/catalogue/plot_object.h"

#include "engine/platform/localization.h"

namespace bw {

std::string PlotObject::ShownName() const {
    const std::string term = Localization::Term("PARCEL_", name);
    return Localization::HasTerm(term) ? Localization::Translate(term) : parcelName;
}

} // namespace bw
