/*
 * Exercises RecordFile the way a pack is built: separate tagged saves into one file, which must
 * equal the pack ProfileFiles encodes, followed by replacing one entry. The second test sends an
 * exported pack through the registry and expects a new company for each import.
 */
#include "game/session/storage/format/record_layouts.h"
#include "game/session/storage/profile_files.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/record_file.h"
#include "save_fixture.h"

namespace bw {
namespace {

using RecordFileTest = SaveTest;

TEST_F(RecordFileTest, TaggedEntriesShareAFileAndAMissingFileReadsAsNone) {
    EXPECT_FALSE(RecordFile::Load<ProfileData>("pack.ql?tag=data"));
    EXPECT_TRUE(RecordFile::LoadList<VehicleData>("pack.ql?tag=vehicles").empty());

    const auto company = SampleCompany();
    company->profileID = "PACKED";
    RecordFile::Save(*company, "pack.ql?tag=profile");
    RecordFile::Save(company->profileData, "pack.ql?tag=data");
    RecordFile::SaveList(company->vehicles, "pack.ql?tag=vehicles");
    std::vector<ProductData> products;
    // SaveList is given plain records here, so the stacks are copied out of their pointers; a null
    // pointer in the list would not survive the dereference.
    for (const auto& stack : company->products) products.push_back(*stack);
    RecordFile::SaveList(products, "pack.ql?tag=products");
    RecordFile::SaveList(company->plots, "pack.ql?tag=plots");
    RecordFile::SaveList(company->tools, "pack.ql?tag=tools");
    EXPECT_EQ(Files::Read("pack.ql"), ProfileFiles::EncodePack(*company));

    company->profileData.coins = 1;
    // The tag data is already present, so its entry is replaced and the count stays at six instead
    // of growing to seven.
    RecordFile::Save(company->profileData, "pack.ql?tag=data");
    EXPECT_EQ(ReadEntries(Files::Read("pack.ql")).size(), 6u);
    EXPECT_EQ(RecordFile::Load<ProfileData>("pack.ql?tag=data")->coins, 1);
    EXPECT_EQ(RecordFile::LoadList<PlotData>("pack.ql?tag=plots"), company->plots);
    EXPECT_THROW(RecordFile::Load<ProfileData>("pack.ql?tag=bonus"), RecordError);
}

TEST_F(RecordFileTest, ImportedPackBecomesANewCompanyEachTime) {
    const auto company = SampleCompany(321);
    ASSERT_TRUE(Profiles::Instance().SaveProfile(company));
    ASSERT_TRUE(Profiles::PrepareSaveCloudProfile(*company));
    const Bytes pack = Files::Read(company->profileID + "cloud.ql");

    ASSERT_TRUE(Profiles::Instance().SaveCloudProfile(pack));
    ASSERT_TRUE(Profiles::Instance().SaveCloudProfile(pack));
    const auto listed = Profiles::Instance().GetProfilesList();
    ASSERT_EQ(listed.size(), 3u);
    // The pack is the same both times and carries the exporting company's id, so the import has to
    // hand out a fresh id rather than keep the stored one.
    EXPECT_NE(listed[1]->profileID, listed[2]->profileID);
    EXPECT_NE(listed[1]->profileID, company->profileID);
    EXPECT_EQ(listed[2]->profileData.coins, 321);
    EXPECT_EQ(listed[2]->plots, company->plots);

    Bytes withoutTools = pack;
    withoutTools.resize(ReadEntries(pack).back().begin);
    EXPECT_FALSE(Profiles::Instance().SaveCloudProfile(withoutTools));
    EXPECT_EQ(Profiles::Instance().GetProfilesList().size(), 3u);
}

} // namespace
} // namespace bw
