/*
 * Carries out one line of text as a command and answers in JSON. Execute splits the line and hands
 * the words to Run, which tries each command's usage in turn, packs the words that stand for
 * arguments into a Call and runs the first that fits. The command works on the driver through that
 * Call and leaves its findings in the Call's answer. Anything that throws a standard exception
 * along the way ends up in Execute as an answer with an error.
 */
#include "driver/commands.h"

#include "driver/command_table.h"
#include "driver/reports.h"
#include "engine/audio/audio_output.h"
#include "engine/core/text.h"
#include "engine/input/synthetic_input.h"
#include "engine/platform/screen.h"

#include <fmt/core.h>

#include <fstream>

namespace bw::driver {
namespace {

int FingerId(const Call& c) {
    const int id = c.args.Int(0);
    if (id < 0) throw CommandError("a finger's ID is 0 or more");
    return id;
}

/// A finger cannot leave the screen.
Vec2 OnScreen(const Call& c, int first) {
    const Vec2 pixel = c.Pixel(first);
    const Vec2 size = Screen::size();
    if (pixel.x < 0 || pixel.y < 0 || pixel.x > size.x || pixel.y > size.y)
        throw CommandError(fmt::format("a point on the screen lies within {}x{}", size.x, size.y));
    return pixel;
}

void TakeScreenshot(Call& c) {
    const FrameStats stats = c.driver.Screenshot(c.args.Word(0));
    c.answer = {{"draw_ms", stats.milliseconds}, {"draw_calls", stats.drawCalls}, {"triangles", stats.triangles}};
}

void Record(Call& c) {
    // Read before the file is opened, so a bad time does not empty a file that already exists.
    const float seconds = c.args.Seconds(1);
    std::ofstream file(c.args.Word(0), std::ios::binary);
    // Nothing is recorded if the file did not open. The flush brings a failed write to light
    // before the check below.
    if (file) file << EncodeWav(c.driver.Record(seconds)) << std::flush;
    if (!file) throw CommandError("cannot write " + c.args.Word(0));
}

// Without a pose, the view goes back to the game's camera. Either way it counts as a shortcut.
void SetView(Driver& driver, std::optional<Pose> view) {
    ++driver.shortcuts;
    driver.heldView = view;
}

constexpr Command kPlayAndLook[] = {
    {"wait SECONDS", [](Call& c) { c.driver.Wait(c.args.Seconds(0)); }},
    {"tap TARGET", [](Call& c) { c.driver.hands.Tap(c.args.Word(0)); }},
    {"touch down ID X Y", [](Call& c) { SyntheticInput::FingerDown(FingerId(c), OnScreen(c, 1)); }},
    {"touch move ID X Y", [](Call& c) { SyntheticInput::FingerMove(FingerId(c), OnScreen(c, 1)); }},
    {"touch up ID X Y", [](Call& c) { SyntheticInput::FingerUp(FingerId(c), OnScreen(c, 1)); }},
    {"key down NAME", [](Call& c) { c.driver.hands.Key(c.args.Word(0), true); }},
    {"key up NAME", [](Call& c) { c.driver.hands.Key(c.args.Word(0), false); }},
    {"key press NAME", [](Call& c) { c.driver.hands.Press(c.args.Word(0)); }},
    {"hands keys", [](Call& c) { c.driver.hands.Use(Hands::Way::Keys); }},
    {"hands fingers", [](Call& c) { c.driver.hands.Use(Hands::Way::Fingers); }},
    {"hands controller", [](Call& c) { c.driver.hands.Use(Hands::Way::Controller); }},
    // A finger comes down a tick after the last letter at the soonest, so the field has read the text before a tap
    // elsewhere can take its focus.
    {"type TEXT",
     [](Call& c) {
         SyntheticInput::Type(c.args.Word(0));
         c.driver.Tick();
     }},
    {"pad NAME VALUE", [](Call& c) { c.driver.hands.Pad(c.args.Word(0), Clamp(c.args.Number(1), -1, 1)); }},
    {"tilt X Y Z", [](Call& c) { SyntheticInput::Tilt(c.Vector(0)); }},
    {"restart", [](Call& c) { c.driver.Restart(); }},

    {"state", [](Call& c) { c.answer = StateReport(c.driver); }},
    {"widgets", [](Call& c) { c.answer = WidgetsReport(); }},
    {"stats", [](Call& c) { c.answer = StatsReport(c.driver); }},
    {"screenshot FILE", TakeScreenshot},
    {"record FILE SECONDS", Record},

    {"view game", [](Call& c) { SetView(c.driver, std::nullopt); }},
    {"view X Y Z YAW PITCH",
     [](Call& c) {
         // The command names yaw before pitch, while the rotation takes pitch first, hence the
         // fourth argument ahead of the third.
         SetView(c.driver, Pose{c.Vector(0), Quat::Euler(c.args.Number(4), c.args.Number(3), 0)});
     }},
};

std::vector<Command> AllCommands() {
    std::vector<Command> all(std::begin(kPlayAndLook), std::end(kPlayAndLook));
    std::ranges::copy(CompanyCommands(), std::back_inserter(all));
    return all;
}

/// The arguments, if the words have the command's form.
std::optional<Arguments> Match(const Command& command, const std::vector<std::string>& words) {
    // The form is compared word by word, so "touch down 0 5 6" fits "touch down ID X Y" and yields
    // the arguments 0, 5 and 6.
    const std::vector<std::string> form = Split(command.usage, ' ');
    // Only the last word may be left out: "operate" alone has one word against the two of "operate
    // [SECONDS]", and fits with no arguments.
    const bool lastLeftOut = form.back().starts_with('[') && words.size() + 1 == form.size();
    if (words.size() != form.size() && !lastLeftOut) return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A form word that lower case would change holds a capital, so it takes whatever was
        // typed. The brackets of an optional one make no difference to this.
        if (form[i] != ToLower(form[i])) arguments.push_back(words[i]);
        else if (form[i] != words[i]) return std::nullopt;
    }
    return Arguments(std::move(arguments));
}

Json Run(Driver& driver, const std::vector<std::string>& words) {
    if (words.empty()) throw CommandError("the line is empty");
    std::vector<std::string> usages;
    for (const Command& command : AllCommands()) {
        if (auto arguments = Match(command, words)) {
            Call call{driver, std::move(*arguments)};
            command.run(call);
            return std::move(call.answer);
        }
        // Collects the near misses for the error: "grant gold" fits nothing and is answered with
        // the usages of all four grant commands.
        if (Split(command.usage, ' ').front() == words.front()) usages.emplace_back(command.usage);
    }
    throw CommandError(usages.empty() ? "there is no command " + words.front() : "usage: " + Join(usages, " | "));
}

} // namespace

Answer Execute(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        answer.update(Run(driver, SplitWords(line)));
    } catch (const std::exception& error) {
        // Replaces the whole answer, so a failed command reports none of its findings.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the try block. Text that is not valid UTF-8, such as a word echoed in an
    // error, would make a strict dump throw; here the bad bytes are replaced instead.
    return {answer["ok"].get<bool>(), answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace bw::driver
