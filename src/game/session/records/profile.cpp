/*
 * Works out a company's figures from its saved record: experience, level, progress towards the
 * next level and total value. It also makes random ids and finds vehicle records. Nothing is
 * cached, so the figures follow the record at each call. Sums are taken in 64 bits and then
 * limited to the range of an int.
 */
#include "game/session/records/profile.h"

#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/storage/profiles.h"

#include <limits>
#include <random>

namespace bw {
namespace {

constexpr int kProfileIDLength = 20;
constexpr std::string_view kIDSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

int ClampToInt(std::int64_t value) {
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Ids come from a source of their own, seeded afresh in each run: the game's seeded source would repeat them.
std::mt19937_64& IDSource() {
    static std::mt19937_64 source(std::random_device{}());
    return source;
}

} // namespace

void Profile::GenerateProfileID() { profileID = RandomString(kProfileIDLength); }

// A negative length counts as 0 and gives an empty text.
std::string Profile::RandomString(int length) {
    std::uniform_int_distribution<std::size_t> pick(0, kIDSymbols.size() - 1);
    std::string text(std::size_t(std::max(length, 0)), ' ');
    for (char& c : text) c = kIDSymbols[pick(IDSource())];
    return text;
}

int Profile::GetExp() const {
    const ProfileData& data = profileData;
    // The cast on the first term makes the whole chain of additions 64 bits wide; without it the
    // sum could overflow before the clamp.
    return ClampToInt(std::int64_t(data.skillCementFilling) + data.skillDigging + data.skillPickingUp +
                      data.skillRolling + data.skillTransporting);
}

// Relies on the thresholds rising, as it stops at the first one above the experience. Reaching a
// threshold counts as passing it: with thresholds of 100 and 300, an experience of 100 gives level
// 1.
int Profile::LevelOf(int exp) {
    int level = 0;
    for (const Profiles::Level& next : Profiles::levels) {
        if (next.threshold > exp) break;
        ++level;
    }
    return level;
}

// Finds the two thresholds around the experience and measures the way between them. With
// thresholds of 100 and 300, an experience of 150 gives (150 - 100) / (300 - 100) = 0.25. Below
// the first threshold the lower bound is 0.
float Profile::GetLevelFill() const {
    const int exp = GetExp();
    int previous = 0, next = 0;
    for (const Profiles::Level& level : Profiles::levels) {
        next = level.threshold;
        if (next >= exp) break;
        previous = next;
    }
    // Past the last threshold both bounds end on it, and the bar shows empty.
    if (previous == next) return 0;
    return std::clamp(float(exp - previous) / float(next - previous), 0.0f, 1.0f);
}

int Profile::GetCompanyValue() const {
    std::int64_t value = profileData.coins;
    for (const VehicleData& vehicle : vehicles)
        if (const VehicleObject* asset = vehicle.vehicleObject.get()) value += asset->coinPrice;
    return ClampToInt(value);
}

// The pointer leads into the vehicles vector, so adding or removing records can invalidate it.
VehicleData* Profile::FindVehicle(Ref<VehicleObject> asset) {
    for (VehicleData& vehicle : vehicles)
        if (vehicle.vehicleObject == asset) return &vehicle;
    return nullptr;
}

} // namespace bw
