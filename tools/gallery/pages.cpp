#include "gallery/pages.h"

namespace bw::gallery {

std::span<const Page> Pages() {
    static constexpr Page kPages[]{
        {"excavator", "The compact excavator from all round, in sun and shadow", BuildExcavatorPage},
        {"pickup", "The pickup truck from all round, in sun and shadow", BuildPickupPage},
        {"kit", "The shared machine parts side by side", BuildKitPage},
        {"town", "The town from its base, its yards and its roads", BuildTownPage},
    };
    return kPages;
}

} // namespace bw::gallery
