#include "gallery/pages.h"

namespace bw::gallery {

std::span<const Page> Pages() {
    static constexpr Page kPages[]{
        {"excavator", "The compact excavator from all round, in sun and shadow", BuildExcavatorPage},
        {"heavy-excavator", "The heavy excavator from all round, in sun and shadow", BuildHeavyExcavatorPage},
        {"excavators", "The heavy and the compact excavator side by side", BuildExcavatorsPage},
        {"pickup", "The pickup truck from all round, in sun and shadow", BuildPickupPage},
        {"flatbed", "The flatbed truck from all round, in sun and shadow", BuildFlatbedPage},
        {"crane", "The mobile crane from all round, in sun and shadow", BuildMobileCranePage},
        {"boxtruck", "The box truck shut and open, from all round", BuildBoxTruckPage},
        {"kit", "The shared machine parts side by side", BuildKitPage},
        {"town", "The town from its base, its yards and its roads", BuildTownPage},
    };
    return kPages;
}

} // namespace bw::gallery
