// The record files held against bytes written out by hand. Each comment names the fields of its line.
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"
#include "save_fixture.h"

namespace bw {
namespace {

using RecordFormatTest = SaveTest;

// Writes only the fields of a record, without the frame of tag, length, type code and terminator
// that EncodeRecord puts around them. Tests can therefore compare a layout without counting its
// frame.
template <class T>
Bytes Layout(const T& record) {
    RecordWriter out;
    RecordLayout<T>::Write(out, record);
    return out.Take();
}

// Reads bare fields into a value-initialised record, so whatever the layout does not read keeps
// its default. The end check catches a layout that reads too little. It is an EXPECT because
// gtest's ASSERT macros return without a value and cannot stand in a function that returns one.
template <class T>
T FromLayout(const Bytes& bytes) {
    RecordReader in(bytes);
    T record{};
    RecordLayout<T>::Read(in, record);
    EXPECT_TRUE(in.AtEnd()) << in.left() << " bytes were left";
    return record;
}

// These codes are written into every record file and a reader rejects a code it did not ask for,
// so a change to the hash or to a hashed name would make existing saves unreadable. The files hold
// them with the low byte first: 0xF2D09A5B appears as 5B 9A D0 F2.
TEST(TypeCodeTest, HashesTheStoredNamesOfTheRecords) {
    const struct {
        std::string_view name;
        std::uint32_t code;
    } cases[] = {
        {"", 0},
        {"Profile", 0xF2D09A5B}, // Odd: ends on the one-unit step.
        {"ProfileData", 0x438453DF},
        {"VehicleData", 0xD2F1E765},
        {"ProductData", 0xDE799504},
        {"PlotData", 0x872C8E7C},
        {"PlacedObjectData", 0xFD5D040C},
    };
    for (const auto& each : cases) EXPECT_EQ(TypeCode(each.name), each.code) << each.name;
}

TEST_F(RecordFormatTest, HeaderFileIsOneUntaggedEntry) {
    Profile header;
    header.profileID = "AB12";
    header.lastSaveID = 3;
    header.userName = "Ann";
    header.companyName = "Dig";
    header.gender = Profile::UserGender::FEMALE;

    // The length counts from the FF marker up to and including the 7B terminator: 5 bytes of
    // marker and code, 22 of fields and 1 terminator make 28, or 0x1C. A new field changes this
    // number too.
    const Bytes expected = Hex("7E 00 1C000000"         // tag key, empty tag, length 28
                               "FF 5B9AD0F2"            // single record, type code of Profile
                               "04 41423132"            // profileID
                               "03000000"               // lastSaveID
                               "03 416E6E 03 446967 00" // userName, companyName, userAvatar
                               "01000000"               // gender
                               "7B");
    EXPECT_EQ(EncodeRecord(header), expected);

    const Profile read = ReadRecord<Profile>(expected);
    EXPECT_EQ(read.profileID, "AB12");
    EXPECT_EQ(read.lastSaveID, 3);
    EXPECT_EQ(read.companyName, "Dig");
    EXPECT_EQ(read.gender, Profile::UserGender::FEMALE);
}

TEST_F(RecordFormatTest, CompanyTotalsKeepTheirStoredOrderAndOlderFilesStillLoad) {
    ProfileData data;
    data.coins = -5;
    data.saveDate = "d";
    data.constructionsStarted = 2;
    data.skillCementFilling = 1, data.skillDigging = 2, data.skillPickingUp = 3;
    data.skillRolling = 4, data.skillTransporting = 5;
    data.unlockedDistricts = {"Old"};
    data.shownTutorials["t"] = true;
    data.traveledKm = 1.5f;
    data.dirtDug = 2;
    data.playtime = 60;

    const std::string head =
        "FB FFFFFF 01 64 02000000"                                  // coins, saveDate, constructionsStarted
        "01000000 02000000 03000000 04000000 05000000"              // cement, digging, picking, rolling, transport
        "00 01000000 03 4F6C64";                                    // unlockedDistricts
    const std::string tail = "0000 01000000 01 74 01"               // shownTutorials
                             "0000C03F 00000000 00000040 3C000000"; // distances, dirtDug, playtime
    // Here the length is 0x46, or 70: 5 bytes of marker and code, 39 of head, 25 of tail and 1
    // terminator.
    EXPECT_EQ(EncodeRecord(data), Hex("7E 00 46000000 FF DF538443" + head + tail + "7B"));

    // Written before the tutorials, distances, dirt and play time were kept.
    const ProfileData old = ReadRecord<ProfileData>(Hex("7E 00 2D000000 FF DF538443" + head + "7B"));
    // The older record has length 0x2D, or 45, and ends right after the districts. The reader has
    // to notice the end of the entry and leave the later fields at their defaults, which is why
    // new totals can only be added behind the existing ones.
    EXPECT_EQ(old.coins, -5);
    EXPECT_EQ(old.skillTransporting, 5);
    EXPECT_EQ(old.unlockedDistricts, std::vector<std::string>{"Old"});
    EXPECT_TRUE(old.shownTutorials.empty());
    EXPECT_EQ(old.traveledKm, 0);
    EXPECT_EQ(old.playtime, 0);
}

TEST_F(RecordFormatTest, VehicleListNamesItsAssetAndAnUnsetPoseIsTheOrigin) {
    VehicleData digger(Resources::Load<VehicleObject>("Vehicles/Digger"));
    digger.variables["fuel"] = "0.5";
    digger.isOccupied = true;
    digger.exp = 7;

    // The asset is stored by its bare name, Digger, and the reader finds it in the Vehicles folder
    // again. An unset rotation is no turn, so its last component is 1, written as 0000803F.
    const Bytes expected = Hex("7E 00 43000000 53 FF 65E7F1D2"       // list of VehicleData
                               "00 01000000"                         // list prefix, one element
                               "00000000 00000000 00000000"          // position
                               "00000000 00000000 00000000 0000803F" // rotation
                               "0000 01000000 04 6675656C 03 302E35" // variables
                               "06 446967676572 01 07000000"         // vehicleObject, isOccupied, exp
                               "7B");
    EXPECT_EQ(EncodeList<VehicleData>(std::vector{digger}), expected);
    EXPECT_EQ(ReadList<VehicleData>(expected), std::vector{digger});

    // An empty list still writes its full frame with a count of 0, so it differs from a file that
    // holds no entry.
    const Bytes none = Hex("7E 00 0C000000 53 FF 65E7F1D2 00 00000000 7B");
    EXPECT_EQ(EncodeList<VehicleData>(std::vector<VehicleData>{}), none);
    EXPECT_TRUE(ReadList<VehicleData>(none).empty());
}

TEST_F(RecordFormatTest, ProductOfALandmarkFindsItsSiteInTheSpecialFolder) {
    const Bytes stack = Hex("00000000 0000C842 00000000"                        // position (0, 100, 0)
                            "00000000 00000000 00000000 0000803F 0000 00000000" // rotation, variables
                            "02000000 06 427269636B73 18000000"                 // location ON_MAP, product, amount 24
                            "05 546F776572");                                   // plotObject
    // The stored name is only Tower, without a folder, so the lookup must also reach
    // Plots/Special. Writing the record back must give the same bare name, or the file would
    // change with each load and save.
    const auto read = FromLayout<ProductData>(stack);
    EXPECT_EQ(read.location, ProductData::ProductLocation::ON_MAP);
    EXPECT_EQ(read.amount, 24);
    EXPECT_EQ(read.position, (Vec3{0, 100, 0}));
    EXPECT_EQ(read.plotObject.get(), Resources::Load<PlotObject>("Plots/Special/Tower").get());
    EXPECT_EQ(Layout(read), stack);
}

TEST_F(RecordFormatTest, SiteWithoutAConstructionStoresOnlyItsHeadAndDates) {
    PlotData site(Resources::Load<PlotObject>("Plots/Lot1"));
    site.project = Resources::Load<BuildingProject>("BuildingProjects/House");
    site.groundVerts = {1, 2}; // Not stored: the site is not owned.
    site.resetDate = 1;
    // Two flags, the three names and two dates of 8 bytes each make 30 bytes; the missing qProject
    // takes one byte as an empty text.
    EXPECT_EQ(Layout(site), Hex("00 00 04 4C6F7431 05 486F757365 00"     // owned, finished, plot, project, qProject
                                "01000000 00000000 00000000 00000000")); // resetDate, deadline

    // The construction block is written only for a site that is owned and not finished. Setting
    // both flags changes two byte values but not the size.
    site.owned = true;
    site.finishedBuilding = true;
    EXPECT_EQ(Layout(site).size(), 30u) << "A finished site stores no construction either";
}

TEST_F(RecordFormatTest, SiteUnderConstructionStoresTheWholeBlock) {
    // The first two bytes, owned and not finished, tell the reader that the block follows. Fields
    // have no names in the file, so one read in the wrong order or width shifts everything behind
    // it.
    const Bytes stored = Hex("01 00 04 4C6F7431 04 476F6E65 00" // owned, not finished, plot, project "Gone", qProject
                             "00 02"                            // currentTask, currentTaskQueue
                             "01000000 0000003F"                // groundVerts
                             "00000000 00000000"                // dirt dug, dirt delivered
                             "00000000 01000000 01 57"          // concreteVerts, snappable
                             "00000000 00000000 00000000 00000000" // unsnapped, their positions and rotations, walls
                             "09000000 0000 01000000 03 04"        // constructionID, bricksDict
                             "00000000 00000000 01000000 02000000" // deliveredBricks, bulldozing, roof deliveries
                             "2C01"                                // amountToRoll
                             "00000000 00000000 00000000 00000000 00000000"  // five skills
                             "01000000 00000000"                             // skipsUsed, cement of the phase
                             "00000000 00000000 0000 00000000"               // stats: dirt, cement, products delivered
                             "00000000 00000000 0000 00000000 0000 00000000" // time, rolled, money, income
                             "00 01"                                         // staticVehicleConnected, craneDelivered
                             "00000000 00000000 00000000 00000000");         // resetDate, deadline

    // The project's asset is gone from the catalogue; its block is still there to read.
    const auto site = FromLayout<PlotData>(stored);
    // An unknown project name gives a null project and no error. Whether the block is read depends
    // on the flags and not on the asset, so the fields behind it still line up.
    EXPECT_FALSE(site.project);
    EXPECT_EQ(site.currentTaskQueue, 2);
    EXPECT_EQ(site.groundVerts, std::vector<float>{0.5f});
    EXPECT_EQ(site.snappable, std::vector<std::string>{"W"});
    EXPECT_EQ(site.bricksDict.Get(3), 4);
    EXPECT_EQ(site.productsDeliveredToRoof, std::vector<int>{2});
    // This is a plain 16-bit number with the low byte first: 2C 01 is 0x012C, or 300.
    EXPECT_EQ(site.amountToRoll, 300);
    EXPECT_TRUE(site.craneDelivered);
}

TEST_F(RecordFormatTest, LongTextsTakeATwoByteLength) {
    Profile header;
    header.profileID = "A";
    header.userName = std::string(200, 'x');
    const Bytes layout = Layout(header);
    // Text lengths carry seven bits per byte, low bits first, with the top bit set while more
    // follow. 200 is 72 + 1 * 128, giving C8 and 01. The id takes 2 bytes and the save count 4, so
    // the length starts at offset 6, and 78 is the first x.
    EXPECT_EQ(Bytes(layout.begin() + 6, layout.begin() + 9), Hex("C8 01 78")); // After the id and the save count.
    EXPECT_EQ(FromLayout<Profile>(layout).userName, header.userName);
}

TEST_F(RecordFormatTest, PackHoldsSixTaggedEntriesAndReplacesOneAtATime) {
    auto company = SampleCompany();
    company->profileID = "PACK1";
    const Bytes pack = ProfileFiles::EncodePack(*company);

    std::vector<std::string> tags;
    for (const RecordEntry& entry : ReadEntries(pack)) tags.push_back(entry.tag);
    EXPECT_THAT(tags, testing::ElementsAre("profile", "data", "vehicles", "products", "plots", "tools"));

    ProfileData richer = company->profileData;
    richer.coins = 99;
    // The new entry is encoded with the tag it replaces, so the pack can still be read by that
    // tag.
    const Bytes changed = WithEntry(pack, "data", EncodeRecord(richer, "data"));
    const auto before = ReadEntries(pack), after = ReadEntries(changed);
    ASSERT_EQ(after.size(), 6u);
    // Comparing by index also shows that the replaced entry kept its place and the other five kept
    // their order and bytes.
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i].tag != "data") {
            EXPECT_TRUE(std::ranges::equal(after[i].data, before[i].data)) << after[i].tag;
        }

    const auto imported = ProfileFiles::DecodePack(changed);
    EXPECT_EQ(imported->profileData.coins, 99);
    EXPECT_EQ(imported->plots, company->plots);
    EXPECT_EQ(*imported->products.at(0), *company->products.at(0));
}

} // namespace
} // namespace bw
