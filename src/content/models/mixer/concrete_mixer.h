#pragma once

#include "content/models/machine/truck.h"

#include <string_view>

namespace bw {
class Object;
} // namespace bw

/// The concrete mixers: a truck whose drum turns on a tilted axis over the frame, fed through a hopper above its
/// rear end, and emptied down a chute that swings out behind. The big one has four axles and a larger drum.
///
/// Each faces +z with its wheels on the ground at y = 0. The chute's base stands behind the drum with its local z up,
/// so that it swings about z; its fixed trough runs rearwards along its local +y, and the folding segment hangs from
/// the trough's end. Folded, the segment lies back over the trough, upside down; it unfolds by turning half round
/// about its own -x. The segment's first child is the mount at its lip, and the trough's is the mount at its end.
namespace bw::models::mixer {

inline constexpr std::string_view kDrum = "Drum";
inline constexpr std::string_view kChuteBase = "ChuteBase", kTrough = "Trough", kSegment = "ChuteSegment";
inline constexpr std::string_view kTroughLip = "TroughLip", kSegmentLip = "SegmentLip";
inline constexpr std::string_view kHopper = "Hopper";
inline constexpr std::string_view kStream = "Stream"; ///< The wet concrete in the trough, hidden until it pours.
inline constexpr std::string_view kSegmentStream = "SegmentStream"; ///< And on the segment, once it is open.

/// What differs between the two.
struct MixerShape {
    TruckShape truck;
    float drumRadius = 1.15f;
    float drumLength = 4.6f;
    float litres = 8000;
};
MixerShape Small();
MixerShape Big();

/// The chute, in the base's own space.
inline constexpr float kTroughLength = 1.3f, kSegmentLength = 1.25f;
/// The trough's share of the unfolded chute's length, along which the stream runs.
inline constexpr float kTroughShare = kTroughLength / (kTroughLength + kSegmentLength);
/// Where the chute's base stands, and where the hopper's mouth is, in the model's space.
Vec3 ChuteBasePosition(const MixerShape& shape);
Vec3 HopperMouth(const MixerShape& shape);

/// Builds either on `root`.
void BuildMixer(Object& root, const MixerShape& shape);
void BuildConcreteMixer(Object& root);
void BuildBigConcreteMixer(Object& root);

} // namespace bw::models::mixer
