/*
 * Stores a company's header and its running totals as two separate records. The header is checked
 * strictly: a bad id or gender throws and no profile results. The totals are split in two, as the
 * first nine fields must be present while the later ones may be missing. New fields can therefore
 * only go at the end, where a shorter file simply runs out.
 */
#include "game/session/storage/format/profile_id.h"
#include "game/session/storage/format/record_layouts.h"

namespace bw {
namespace {

std::string ReadProfileID(RecordReader& in) {
    std::string id = in.String();
    // Checked as soon as it is read, before the id can be used to name a file.
    if (!IsUsableProfileID(id)) throw RecordError("a company's id must be ASCII letters and digits");
    return id;
}

Profile::UserGender ReadGender(RecordReader& in) {
    const int gender = in.Int();
    if (gender != int(Profile::UserGender::MALE) && gender != int(Profile::UserGender::FEMALE))
        throw RecordError(fmt::format("gender {}", gender));
    return Profile::UserGender(gender);
}

// The fields that older files lack. A failure among them leaves the rest at their defaults.
void ReadLaterTotals(RecordReader& in, ProfileData& data) {
    // The fields are assigned one by one, so those read before the failure keep their stored
    // values. A file that ends after the tutorials keeps that map and leaves the three distances
    // and the play time as they were.
    try {
        data.shownTutorials = in.StringBoolMap();
        data.traveledKm = in.Float();
        data.excavatorTraveledKm = in.Float();
        data.dirtDug = in.Float();
        data.playtime = in.Int();
    } catch (const RecordError&) {
        // Uses up whatever is left after the failure. Otherwise DecodeRecord would find bytes
        // remaining at the end and reject the whole record.
        in.Take(in.left());
    }
}

} // namespace

void RecordLayout<Profile>::Write(RecordWriter& out, const Profile& profile) {
    out.String(profile.profileID);
    out.Int(profile.lastSaveID);
    out.String(profile.userName);
    out.String(profile.companyName);
    out.String(profile.userAvatar);
    out.Int(int(profile.gender));
}

void RecordLayout<Profile>::Read(RecordReader& in, Profile& profile) {
    profile.profileID = ReadProfileID(in);
    profile.lastSaveID = in.Int();
    profile.userName = in.String();
    profile.companyName = in.String();
    profile.userAvatar = in.String();
    profile.gender = ReadGender(in);
}

void RecordLayout<ProfileData>::Write(RecordWriter& out, const ProfileData& data) {
    out.Int(data.coins);
    out.String(data.saveDate);
    out.Int(data.constructionsStarted);
    out.Int(data.skillCementFilling);
    out.Int(data.skillDigging);
    out.Int(data.skillPickingUp);
    out.Int(data.skillRolling);
    out.Int(data.skillTransporting);
    out.StringList(data.unlockedDistricts);
    out.StringBoolMap(data.shownTutorials);
    out.Float(data.traveledKm);
    out.Float(data.excavatorTraveledKm);
    out.Float(data.dirtDug);
    out.Int(data.playtime);
}

void RecordLayout<ProfileData>::Read(RecordReader& in, ProfileData& data) {
    data.coins = in.Int();
    data.saveDate = in.String();
    data.constructionsStarted = in.Int();
    data.skillCementFilling = in.Int();
    data.skillDigging = in.Int();
    data.skillPickingUp = in.Int();
    data.skillRolling = in.Int();
    data.skillTransporting = in.Int();
    data.unlockedDistricts = in.StringList();
    // Must stay last, since after a failure it consumes the rest of the record.
    ReadLaterTotals(in, data);
}

} // namespace bw
