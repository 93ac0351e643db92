// The soak's watch: it must see the faults that it looks for, or an hour of it proves nothing.

#include "driver/command_line.h"
#include "driver/soak/soak.h"
#include "engine/core/failures.h"
#include "engine/platform/localization.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <limits>

namespace bw::driver {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Throws on each frame once it is added to an object. Its text has to come back in the error that
// ends the run.
struct Failing : Component {
    void OnFrame() override { throw std::runtime_error("a provoked fault"); }
};

// Asks each frame for a term that the test expects to have no text.
struct Unwritten : Component {
    void OnFrame() override { Localization::Translate("SOAK_UNWRITTEN"); }
};

TEST(SoakPlayTest, RandomInputStopsAtAPoseThatIsNotFiniteAndAtAFailedCallback) {
    TempFolder dataDir;
    Driver game({.dataDir = dataDir.path()});
    soak::StartNamed("town").setUp(game);
    // The healthy run comes first, so that the later stops can be put down to what the test adds
    // and not to the town.
    EXPECT_NO_THROW(soak::Run(game, {.seed = 3, .seconds = 20})) << "the town bears a little random input";

    Object& stray = Object::Create("Stray");
    // One coordinate that is not a number is enough, and the error must name the object that holds
    // it.
    stray.transform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    EXPECT_THAT([&] { soak::Run(game, {.seconds = 5}); }, ThrowsMessage<CommandError>(HasSubstr("Stray")));

    // The pose is made finite again first, or the next run could stop at it before the callback is
    // judged.
    stray.transform().SetPosition({0, 0, 0});
    // Only growth is compared, since earlier failures may already be counted.
    const int failuresBefore = Failures::Count();
    stray.Add<Failing>();
    EXPECT_THAT([&] { soak::Run(game, {.seconds = 5}); },
                ThrowsMessage<CommandError>(
                    AllOf(HasSubstr("a callback failed"), HasSubstr("Stray"), HasSubstr("a provoked fault"))));
    EXPECT_GT(Failures::Count(), failuresBefore);
}

TEST(SoakPlayTest, RandomInputStopsAtATermThatHasNoText) {
    TempFolder dataDir;
    Driver game({.dataDir = dataDir.path()});
    soak::StartNamed("title").setUp(game);
    Object::Create("Label").Add<Unwritten>();
    EXPECT_THAT([&] { soak::Run(game, {.seconds = 5}); },
                ThrowsMessage<CommandError>(HasSubstr("the term SOAK_UNWRITTEN has no text")));
}

TEST(SoakPlayTest, AStartThatIsNotThereIsNamedWithThoseThatAre) {
    // The error lists the starts in this order, so a new or moved one can change the expected
    // text.
    EXPECT_THAT([] { soak::StartNamed("moon"); }, ThrowsMessage<CommandError>(HasSubstr("title, town, dig")));
}

} // namespace
} // namespace bw::driver
