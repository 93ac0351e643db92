#include "play/play_test.h"

#include "driver/commands.h"
#include "engine/core/failures.h"
#include "engine/core/text.h"
#include "engine/widgets/widgets.h"

#include <algorithm>

namespace bw::driver {
namespace {

Driver::Settings In(const TempFolder& folder, Driver::Settings settings) {
    settings.dataDir = folder.path();
    return settings;
}

} // namespace

PlayTest::PlayTest(Driver::Settings settings)
    : game(running.emplace(In(dataDir, std::move(settings)))), hands(game.hands),
      failuresBefore_(Failures::Count() - game.errors()) {}

PlayTest::~PlayTest() {
    running.reset();
    EXPECT_EQ(Failures::Count(), failuresBefore_) << "The last failed callback: " << Failures::Last();
}

std::string PlayTest::Do(std::string_view commands) {
    Answer answer;
    for (const std::string& line : Split(commands, '\n')) {
        if (Trim(line).empty()) continue;
        answer = Execute(game, line);
        if (!answer.ok) throw CommandError(fmt::format("{}: {}", Trim(line), answer.json));
    }
    return answer.json;
}

bool PlayTest::ScrollUntilShown(std::string_view text) {
    const auto shown = [text] {
        return std::ranges::any_of(Widgets::ListVisible(), [&](const VisibleWidget& widget) { return widget.text == text; });
    };
    for (int drag = 0; drag < 12 && !shown(); ++drag)
        Do("touch down 1 940 560\nwait 0.1\ntouch move 1 940 460\nwait 0.1\ntouch move 1 940 360\nwait 0.1\n"
           "touch up 1 940 360\nwait 0.5");
    return shown();
}

void PlayTest::Shot(std::string_view name) {
    if (const char* folder = std::getenv("BRACKWOLD_SHOTS")) game.Screenshot(fmt::format("{}/{}.png", folder, name));
}

} // namespace bw::driver
