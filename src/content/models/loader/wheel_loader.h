#pragma once

#include "engine/scene/template.h"

#include <array>
#include <string_view>

/// The wheel loader and the road roller: two halves joined in the middle, the rear one with the engine and the cab.
/// The loader's front half carries lifting arms with a bucket; the roller's carries a steel drum in a yoke.
///
/// Each faces +z with its wheels on the ground at y = 0. The loader's arms turn about their pivot's x, and the bucket
/// about the arms' tips; a positive angle lowers either. The bucket's edge lies on the ground when both are at 0.
namespace bw::models::loader {

inline constexpr std::string_view kFront = "Front", kRear = "Rear", kJoint = "Joint";
inline constexpr std::string_view kArms = "Arms", kBucket = "Bucket", kBucketEdge = "BucketEdge";
inline constexpr std::string_view kDrum = "Drum", kDrumFoot = "DrumFoot";
/// Front left, front right, rear left, rear right. The roller has only the rear two; its drum rolls in front.
inline constexpr std::array<std::string_view, 4> kWheels{"WheelFrontLeft", "WheelFrontRight", "WheelRearLeft",
                                                        "WheelRearRight"};

inline constexpr float kLoaderWheelRadius = 0.78f, kLoaderTrack = 2.05f, kLoaderAxle = 1.55f;
inline constexpr float kRollerWheelRadius = 0.72f, kRollerTrack = 1.9f, kRollerRearAxle = -1.45f;
inline constexpr float kDrumRadius = 0.75f, kDrumWidth = 2.1f, kDrumAxle = 1.75f;
/// The bucket's size, and where its edge is from the arms' tips when both stand at 0.
inline constexpr float kBucketWidth = 2.5f, kBucketDepth = 1.05f, kBucketHeight = 0.95f;
/// The driver's eyes, in the model's space.
inline constexpr float kCabFloor = 1.75f, kCabZ = -0.75f;

void BuildWheelLoader(Object& root);
void BuildRoadRoller(Object& root);

} // namespace bw::models::loader
