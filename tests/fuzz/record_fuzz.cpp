// Feeds damaged record files to every reader of the company's files. A reader may refuse a file, but must not crash,
// read out of bounds or allocate far beyond the size of what it was given: the sanitizers' allocation limit, set where
// the test is declared, stops a reader that trusts a count.
//
// Built with libFuzzer when the compiler offers it; otherwise it is its own driver, which mutates well-formed files
// at random for a bounded number of rounds.
#include "game/construction/catalogue/building_project.h"
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

void ReadAsEveryFile(std::span<const std::uint8_t> bytes) {
    using namespace bw;
    const Bytes file(bytes.begin(), bytes.end());
    for (int kind = 0; kind < ProfileFiles::kCount; ++kind) {
        try {
            ProfileFiles::Decode([&](ProfileFiles::Index asked) -> std::optional<Bytes> {
                if (asked == kind) return file;
                return std::nullopt;
            });
        } catch (const RecordError&) {
        }
    }
    try {
        ProfileFiles::DecodePack(file);
    } catch (const RecordError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadAsEveryFile({data, size});
    return 0;
}

#ifndef BRACKWOLD_LIBFUZZER

namespace {

// Well-formed files to start from: each of the six of a company with something in every field, and its pack.
std::vector<bw::Bytes> Seeds() {
    using namespace bw;
    // The construction block of a site is stored only under a project's name.
    if (!Resources::Load<BuildingProject>("BuildingProjects/House"))
        Resources::Add<BuildingProject>("BuildingProjects/House");
    Profile company;
    company.profileID = "SEED";
    company.profileData.unlockedDistricts = {"Harbour"};
    company.profileData.shownTutorials["Digging"] = true;
    VehicleData vehicle;
    vehicle.variables["boom"] = "0.5";
    company.vehicles = {vehicle, vehicle};
    company.products = {std::make_shared<ProductData>()};
    PlotData site;
    site.owned = true;
    site.project = Resources::Load<BuildingProject>("BuildingProjects/House");
    site.groundVerts = {1, 2, 3};
    site.unsnapped = {"Wall"};
    site.unsnappedPos = {{1, 2, 3}};
    site.unsnappedRot = {Quat{}};
    site.bricksDict[1] = 2;
    site.stats.moneySpent["Bricks"] = 10;
    company.plots = {site, PlotData()};
    company.tools = {PlacedObjectData()};

    auto files = ProfileFiles::Encode(company);
    std::vector<Bytes> seeds(files.begin(), files.end());
    seeds.push_back(ProfileFiles::EncodePack(company));
    return seeds;
}

bw::Bytes Mutate(bw::Bytes file, std::mt19937& random) {
    constexpr std::uint8_t kTelling[] = {0x00, 0x01, 0x53, 0x7B, 0x7E, 0x7F, 0x80, 0xFF};
    const int mutations = 1 + int(random() % 4);
    for (int i = 0; i < mutations && !file.empty(); ++i) {
        const std::size_t at = random() % file.size();
        switch (random() % 5) {
        case 0: file[at] ^= std::uint8_t(1u << (random() % 8)); break;
        case 1: file[at] = kTelling[random() % std::size(kTelling)]; break;
        case 2: file.resize(at); break;
        case 3: file.insert(file.begin() + std::ptrdiff_t(at), std::uint8_t(random())); break;
        default: file.erase(file.begin() + std::ptrdiff_t(at)); break;
        }
    }
    return file;
}

} // namespace

int main(int argc, char** argv) {
    constexpr int kDefaultRounds = 20000;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : kDefaultRounds;
    const unsigned seed = argc > 2 ? unsigned(std::atoi(argv[2])) : 1u;
    std::mt19937 random(seed);
    const auto seeds = Seeds();
    for (const bw::Bytes& file : seeds) LLVMFuzzerTestOneInput(file.data(), file.size());
    for (int round = 0; round < rounds; ++round) {
        const bw::Bytes file = Mutate(seeds[std::size_t(round) % seeds.size()], random);
        LLVMFuzzerTestOneInput(file.data(), file.size());
    }
    std::printf("%d passed, 0 failed\n", rounds);
    return 0;
}

#endif
