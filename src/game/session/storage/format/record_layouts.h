#pragma once

#include "game/session/records/profile.h"
#include "game/session/storage/format/record_codec.h"

// The layouts of the company's records, field by field, in the order that the files hold them.
namespace bw {

template <>
struct RecordLayout<Profile> {
    static constexpr std::string_view kTypeName = "Profile";
    static constexpr std::size_t kMinBytes = 1 + 4 + 3 * 1 + 4;
    /// The header only: the totals and the lists have files of their own.
    static void Write(RecordWriter& out, const Profile& profile);
    /// Fails for an id that is empty, too long, or holds anything but ASCII letters and digits, since ids name files.
    static void Read(RecordReader& in, Profile& profile);
};

template <>
struct RecordLayout<ProfileData> {
    static constexpr std::string_view kTypeName = "ProfileData";
    static constexpr std::size_t kMinBytes = 4 + 1 + 6 * 4 + 1 + 4;
    static void Write(RecordWriter& out, const ProfileData& data);
    /// A file from before the tutorials, distances, dirt and play time were kept ends early; those keep defaults.
    static void Read(RecordReader& in, ProfileData& data);
};

template <>
struct RecordLayout<PlacedObjectData> {
    static constexpr std::string_view kTypeName = "PlacedObjectData";
    static constexpr std::size_t kMinBytes = 3 * 4 + 4 * 4 + 2 + 4;
    static void Write(RecordWriter& out, const PlacedObjectData& placed);
    static void Read(RecordReader& in, PlacedObjectData& placed);
};

template <>
struct RecordLayout<VehicleData> {
    static constexpr std::string_view kTypeName = "VehicleData";
    static constexpr std::size_t kMinBytes = RecordLayout<PlacedObjectData>::kMinBytes + 1 + 1 + 4;
    static void Write(RecordWriter& out, const VehicleData& vehicle);
    static void Read(RecordReader& in, VehicleData& vehicle);
};

template <>
struct RecordLayout<ProductData> {
    static constexpr std::string_view kTypeName = "ProductData";
    static constexpr std::size_t kMinBytes = RecordLayout<PlacedObjectData>::kMinBytes + 4 + 1 + 4 + 1;
    static void Write(RecordWriter& out, const ProductData& stack);
    static void Read(RecordReader& in, ProductData& stack);
};

template <>
struct RecordLayout<PlotData> {
    static constexpr std::string_view kTypeName = "PlotData";
    static constexpr std::size_t kMinBytes = 2 + 3 * 1 + 2 * 8;
    static void Write(RecordWriter& out, const PlotData& site);
    static void Read(RecordReader& in, PlotData& site);
};

} // namespace bw
