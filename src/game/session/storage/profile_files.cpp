/*
 * Turns a company into its six records and back, either as separate files or as one tagged pack.
 * Both encoders run through EachFile, which pairs each file index with the part of the profile
 * stored there, so the two forms cannot differ in what they hold. Decoding takes its bytes from a
 * Source callback, which lets live files and backups share one reader. The pack has a stricter
 * reader that demands every entry.
 */
#include "game/session/storage/profile_files.h"

#include "game/session/storage/format/record_layouts.h"

namespace bw::ProfileFiles {
namespace {

// For "vehicles.ql" the tag is "vehicles". EncodePack and DecodePack both take it from here, so
// renaming a file also changes the tag that is looked up in existing packs.
std::string_view PackTag(Index file) {
    std::string_view name = kNames[file];
    return name.substr(0, name.find('.'));
}

// Hands `write` an index and an encoder that does its work only when called with a tag. The
// encoders refer to `profile` by reference, so they must not outlive this call. The order here is
// the order of entries in a pack.
template <class Write>
void EachFile(const Profile& profile, Write write) {
    write(kHeader, [&](std::string_view tag) { return EncodeRecord(profile, tag); });
    write(kTotals, [&](std::string_view tag) { return EncodeRecord(profile.profileData, tag); });
    write(kVehicles, [&](std::string_view tag) { return EncodeList<VehicleData>(profile.vehicles, tag); });
    write(kProducts, [&](std::string_view tag) { return EncodeList<ProductData>(profile.products, tag); });
    write(kPlots, [&](std::string_view tag) { return EncodeList<PlotData>(profile.plots, tag); });
    write(kTools, [&](std::string_view tag) { return EncodeList<PlacedObjectData>(profile.tools, tag); });
}

// Each stack is moved into an object of its own, because the profile holds its products by shared
// pointer.
std::vector<std::shared_ptr<ProductData>> Shared(std::vector<ProductData> stacks) {
    std::vector<std::shared_ptr<ProductData>> shared;
    shared.reserve(stacks.size());
    for (ProductData& stack : stacks) shared.push_back(std::make_shared<ProductData>(std::move(stack)));
    return shared;
}

} // namespace

Contents Encode(const Profile& profile) {
    Contents contents;
    EachFile(profile, [&](Index file, auto encode) { contents[file] = encode(""); });
    return contents;
}

Bytes EncodePack(const Profile& profile) {
    Bytes pack;
    EachFile(profile, [&](Index file, auto encode) {
        const Bytes entry = encode(PackTag(file));
        pack.insert(pack.end(), entry.begin(), entry.end());
    });
    return pack;
}

std::shared_ptr<Profile> Decode(const Source& source, bool headerAndTotalsOnly) {
    auto profile = std::make_shared<Profile>();
    // The header must be read first: this assignment replaces the whole profile and would wipe out
    // totals or lists filled in earlier.
    if (auto header = source(kHeader)) *profile = ReadRecord<Profile>(*header);
    if (auto totals = source(kTotals)) profile->profileData = ReadRecord<ProfileData>(*totals);
    if (headerAndTotalsOnly) return profile;
    if (auto vehicles = source(kVehicles)) profile->vehicles = ReadList<VehicleData>(*vehicles);
    if (auto products = source(kProducts)) profile->products = Shared(ReadList<ProductData>(*products));
    if (auto plots = source(kPlots)) profile->plots = ReadList<PlotData>(*plots);
    if (auto tools = source(kTools)) profile->tools = ReadList<PlacedObjectData>(*tools);
    return profile;
}

std::shared_ptr<Profile> DecodePack(std::span<const std::uint8_t> pack) {
    auto profile = std::make_shared<Profile>();
    *profile = DecodeRecord<Profile>(RequireEntry(pack, PackTag(kHeader)));
    profile->profileData = DecodeRecord<ProfileData>(RequireEntry(pack, PackTag(kTotals)));
    profile->vehicles = DecodeList<VehicleData>(RequireEntry(pack, PackTag(kVehicles)));
    profile->products = Shared(DecodeList<ProductData>(RequireEntry(pack, PackTag(kProducts))));
    profile->plots = DecodeList<PlotData>(RequireEntry(pack, PackTag(kPlots)));
    profile->tools = DecodeList<PlacedObjectData>(RequireEntry(pack, PackTag(kTools)));
    return profile;
}

std::string LiveName(std::string_view id, Index file) { return std::string(id).append(kNames[file]); }

std::string PackName(std::string_view id) { return std::string(id).append("cloud.ql"); }

Source LiveSource(std::string_view id) {
    // The closure keeps its own copy of the id, since the view passed in may be gone by the time
    // the source is called.
    return [id = std::string(id)](Index file) -> std::optional<Bytes> {
        const std::string name = LiveName(id, file);
        if (!Files::Exists(name)) return std::nullopt;
        return Files::Read(name);
    };
}

} // namespace bw::ProfileFiles
