/*
 * Saves records one by one into a tagged pack through QLFile and compares the outcome with the
 * pack ProfileFiles encodes in one go, then imports such a pack through the registry. Each tag
 * names one entry of the shared file, and saving under an existing tag replaces that entry.
 */
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_file_records.h"
#include "save_fixture.h"

namespace bw {
namespace {

using QLFileRecordsTest = SaveTest;

TEST_F(QLFileRecordsTest, TaggedEntriesShareAFileAndAMissingFileReadsAsNone) {
    EXPECT_FALSE(QLFile::LoadRecord<ProfileData>("pack.ql?tag=data"));
    EXPECT_TRUE(QLFile::LoadRecordList<VehicleData>("pack.ql?tag=vehicles").empty());

    const auto company = SampleCompany();
    company->profileID = "PACKED";
    // New entries are appended in call order, so these saves must follow the order of EncodePack
    // for the bytes to match.
    QLFile::SaveRecord(*company, "pack.ql?tag=profile");
    QLFile::SaveRecord(company->profileData, "pack.ql?tag=data");
    QLFile::SaveRecordList(company->vehicles, "pack.ql?tag=vehicles");
    QLFile::SaveRecordList(company->products, "pack.ql?tag=products");
    QLFile::SaveRecordList(company->plots, "pack.ql?tag=plots");
    QLFile::SaveRecordList(company->tools, "pack.ql?tag=tools");
    EXPECT_EQ(Files::Read("pack.ql"), ProfileFiles::EncodePack(*company));

    company->profileData.coins = 1;
    QLFile::SaveRecord(company->profileData, "pack.ql?tag=data");
    EXPECT_EQ(ReadEntries(Files::Read("pack.ql")).size(), 6u);
    EXPECT_EQ(QLFile::LoadRecord<ProfileData>("pack.ql?tag=data")->coins, 1);
    EXPECT_EQ(QLFile::LoadRecordList<PlotData>("pack.ql?tag=plots"), company->plots);
    // The products are held by shared_ptr, whose comparison looks at addresses; dereferencing
    // compares the records.
    EXPECT_EQ(*QLFile::LoadRecordList<std::shared_ptr<ProductData>>("pack.ql?tag=products").at(0),
              *company->products.at(0));
    // A file that exists but lacks the tag is an error, unlike a missing file, which reads as
    // none.
    EXPECT_THROW(QLFile::LoadRecord<ProfileData>("pack.ql?tag=bonus"), RecordError);
}

TEST_F(QLFileRecordsTest, ImportedPackBecomesANewCompanyEachTime) {
    const auto company = SampleCompany(321);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    ASSERT_TRUE(Profiles::PrepareSaveCloudProfile(*company));
    const Bytes pack = Files::Read(company->profileID + "cloud.ql");

    ASSERT_TRUE(Profiles::Instance().SaveCloudProfile(pack));
    ASSERT_TRUE(Profiles::Instance().SaveCloudProfile(pack));
    const auto listed = Profiles::Instance().GetProfilesList();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_NE(listed[1]->profileID, listed[2]->profileID);
    EXPECT_NE(listed[1]->profileID, company->profileID);
    EXPECT_EQ(listed[2]->profileData.coins, 321);
    EXPECT_EQ(listed[2]->plots, company->plots);

    Bytes withoutTools = pack;
    // Cutting at the start of the last entry leaves five whole entries. The import needs all six,
    // so it fails and adds nothing to the list.
    withoutTools.resize(ReadEntries(pack).back().begin);
    EXPECT_FALSE(Profiles::Instance().SaveCloudProfile(withoutTools));
    EXPECT_EQ(Profiles::Instance().GetProfilesList().size(), 3u);
}

} // namespace
} // namespace bw
