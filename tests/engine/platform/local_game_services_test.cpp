/*
 * Checks the saved slots and leaderboards that the local game services keep. A fake set of screens
 * records what would be shown, so the tests compare those lists with what they stored. Replies to
 * slot calls are read after a tick, which gives them time to arrive.
 */
#include "engine/platform/files.h"
#include "engine/platform/services/local_game_services.h"
#include "engine/platform/services/service_screens.h"
#include "engine/platform/services/services.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Status = GameServicesProvider::Status;

/// Remembers what the local services show.
class SeenScreens : public ServiceScreens {
public:
    // Keeps the list and drops the reply, so no choice is ever made.
    void ChooseSlot(const GameServicesProvider::ChooserOptions& /*options*/, std::vector<Slot> shown,
                    Reply<Status, std::string> /*chosen*/) override {
        slots = std::move(shown);
    }
    void ShowLeaderboard(std::vector<Score> shown) override { scores = std::move(shown); }

    std::vector<Slot> slots;
    std::vector<Score> scores;
};

class LocalGameServicesTest : public EngineTest {
protected:
    LocalGameServicesTest() {
        auto made = std::make_unique<SeenScreens>();
        // Services takes ownership of the screens, so the fixture keeps a plain pointer to read
        // them by.
        screens = made.get();
        Services::SetScreens(std::move(made));
    }

    Status Commit(const std::string& slot, std::string_view text) {
        // Starts as a failure, so a reply that never came could not pass for a success. The
        // callback writes to this local, so the tick that delivers the reply has to come before
        // the return.
        Status answer = Status::InternalError;
        services.CommitSlot(slot, {0, "desc", Bytes(text.begin(), text.end())}, [&answer](Status s) { answer = s; });
        Tick();
        return answer;
    }

    LocalGameServices services;
    SeenScreens* screens = nullptr;
};

TEST_F(LocalGameServicesTest, OnlyNamesOfLettersAndDigitsBecomeSlotFiles) {
    const struct {
        std::string name;
        Status expected;
    } cases[] = {
        {"save638900000000000000", Status::Success},
        {"Slot2", Status::Success},
        {"", Status::BadInputError},
        {"../outside", Status::BadInputError},
        {"a/b", Status::BadInputError},
        {"two words", Status::BadInputError},
        {"s\xC3\xA4ve", Status::BadInputError},
        {"x.slot", Status::BadInputError},
    };
    // Opening and committing must judge a name alike. The refused ones are empty or hold a path, a
    // space, a letter outside ASCII or a dot.
    for (const auto& each : cases) {
        Status opened = Status::InternalError;
        services.OpenSlot(each.name, [&opened](Status s) { opened = s; });
        Tick();
        EXPECT_EQ(opened, each.expected) << each.name;
        EXPECT_EQ(Commit(each.name, "data"), each.expected) << each.name;
    }
    // Capitals sort before small letters, so Slot2 comes first. The exact list also shows that no
    // refused name left a file.
    EXPECT_EQ(Files::List(LocalGameServices::kSlotFolder),
              (std::vector<std::string>{"Slot2.slot", "save638900000000000000.slot"}));
    EXPECT_FALSE(Files::Exists("outside.slot"));
}

TEST_F(LocalGameServicesTest, SlotsReadBackWholeAndDamagedOnesAreLeftOut) {
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once. The newlines and the 0xFF byte check that data is not handled as text.
    const std::string binary("\0\n\xFF pack\n", 9);
    ASSERT_EQ(Commit("First", binary), Status::Success);
    Files::Write(std::string(LocalGameServices::kSlotFolder) + "/Broken.slot", Bytes{'x', '\n'},
                 Files::Durability::Cached);

    Bytes read;
    Status status = Status::InternalError;
    services.ReadSlot("First", [&](Status s, const Bytes& data) { status = s, read = data; });
    Tick();
    EXPECT_EQ(status, Status::Success);
    EXPECT_EQ(read, Bytes(binary.begin(), binary.end()));
    // The status still holds the success of the first read, so the failure below must come from
    // this reply.
    services.ReadSlot("Broken", [&](Status s, const Bytes& /*data*/) { status = s; });
    Tick();
    EXPECT_EQ(status, Status::InternalError);

    // The screens are called at once, without a tick. Just one slot is shown, although the folder
    // holds two files.
    services.ChooseSlot({"Load", 2, false, true}, [](Status, std::string) {});
    ASSERT_EQ(screens->slots.size(), 1u);
    EXPECT_EQ(screens->slots[0].name, "First");
    EXPECT_EQ(screens->slots[0].description, "desc");
}

TEST_F(LocalGameServicesTest, ALeaderboardKeepsItsBestScoreAcrossRestarts) {
    // The best score comes in the middle, so keeping either the first or the last would fail.
    for (const std::int64_t score : {10, 30, 20}) services.ReportScore("company", score);
    services.ReportScore("overall", 5);
    Restart();
    // New screens are installed after the restart and the pointer is moved to them, so the scores
    // read below were shown afterwards.
    auto made = std::make_unique<SeenScreens>();
    screens = made.get();
    Services::SetScreens(std::move(made));
    services.ShowLeaderboards();
    ASSERT_EQ(screens->scores.size(), 2u);
    EXPECT_EQ(screens->scores[0].leaderboard, "company");
    EXPECT_EQ(screens->scores[0].value, 30);
    EXPECT_EQ(screens->scores[1].value, 5);
}

} // namespace
} // namespace bw
