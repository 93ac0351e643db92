#include "driver/commands.h"

#include "driver/operator/operator.h"
#include "driver/reports.h"
#include "driver/shortcuts.h"
#include "engine/audio/audio_output.h"
#include "engine/core/text.h"
#include "engine/input/synthetic_input.h"

#include <fstream>

namespace bw::driver {
namespace {

/// What a command works with. It adds its findings to `answer`.
struct Call {
    Driver& driver;
    Arguments args;
    Json answer = Json::object();

    Vec2 Pixel(int first) const { return {args.Number(first), args.Number(first + 1)}; }
    Vec3 Vector(int first) const { return {args.Number(first), args.Number(first + 1), args.Number(first + 2)}; }
};

struct Command {
    /// Words in lower case stand for themselves, those in capitals for arguments. One in brackets may be left out.
    std::string_view usage;
    void (*run)(Call& call);
};

void TakeScreenshot(Call& c) {
    const FrameStats stats = c.driver.Screenshot(c.args.Word(0));
    c.answer = {{"draw_ms", stats.milliseconds}, {"draw_calls", stats.drawCalls}, {"triangles", stats.triangles}};
}

void Record(Call& c) {
    const float seconds = c.args.Seconds(1);
    std::ofstream file(c.args.Word(0), std::ios::binary);
    if (file) file << EncodeWav(c.driver.Record(seconds)) << std::flush;
    if (!file) throw CommandError("cannot write " + c.args.Word(0));
}

void Operate(Call& c) {
    constexpr float kDefaultSeconds = 900;
    Operator(c.driver, c.args.count() > 0 ? c.args.Seconds(0) : kDefaultSeconds).PlayStep();
}

void SetView(Driver& driver, std::optional<Pose> view) {
    ++driver.shortcuts;
    driver.heldView = view;
}

constexpr Command kCommands[] = {
    {"wait SECONDS", [](Call& c) { c.driver.Wait(c.args.Seconds(0)); }},
    {"tap TARGET", [](Call& c) { c.driver.hands.Tap(c.args.Word(0)); }},
    {"touch down ID X Y", [](Call& c) { SyntheticInput::FingerDown(c.args.Int(0), c.Pixel(1)); }},
    {"touch move ID X Y", [](Call& c) { SyntheticInput::FingerMove(c.args.Int(0), c.Pixel(1)); }},
    {"touch up ID X Y", [](Call& c) { SyntheticInput::FingerUp(c.args.Int(0), c.Pixel(1)); }},
    {"key down NAME", [](Call& c) { c.driver.hands.Key(c.args.Word(0), true); }},
    {"key up NAME", [](Call& c) { c.driver.hands.Key(c.args.Word(0), false); }},
    {"key press NAME", [](Call& c) { c.driver.hands.Press(c.args.Word(0)); }},
    {"type TEXT", [](Call& c) { SyntheticInput::Type(c.args.Word(0)); }},
    {"pad NAME VALUE", [](Call& c) { c.driver.hands.Pad(c.args.Word(0), Clamp(c.args.Number(1), -1, 1)); }},
    {"tilt X Y Z", [](Call& c) { SyntheticInput::Tilt(c.Vector(0)); }},
    {"operate [SECONDS]", Operate},
    {"restart", [](Call& c) { c.driver.Restart(); }},

    {"state", [](Call& c) { c.answer = StateReport(c.driver); }},
    {"widgets", [](Call& c) { c.answer = WidgetsReport(); }},
    {"catalogue", [](Call& c) { c.answer = CatalogueReport(); }},
    {"stats", [](Call& c) { c.answer = StatsReport(c.driver); }},
    {"screenshot FILE", TakeScreenshot},
    {"record FILE SECONDS", Record},

    {"company NAME", [](Call& c) { shortcuts::NewCompany(c.driver, c.args.Word(0)); }},
    {"resume", [](Call& c) { shortcuts::Resume(c.driver); }},
    {"save", [](Call& c) { shortcuts::Save(c.driver); }},
    {"grant coins N", [](Call& c) { shortcuts::GrantCoins(c.driver, c.args.Int(0)); }},
    {"grant exp N", [](Call& c) { shortcuts::GrantExp(c.driver, c.args.Int(0)); }},
    {"grant vehicle NAME", [](Call& c) { shortcuts::GrantVehicle(c.driver, c.args.Word(0)); }},
    {"grant fleet", [](Call& c) { shortcuts::GrantFleet(c.driver); }},
    {"drive NAME", [](Call& c) { shortcuts::Drive(c.driver, c.args.Word(0)); }},
    {"place X Z YAW",
     [](Call& c) { shortcuts::PlaceAt(c.driver, c.args.Number(0), c.args.Number(1), c.args.Number(2)); }},
    {"view game", [](Call& c) { SetView(c.driver, std::nullopt); }},
    {"view X Y Z YAW PITCH",
     [](Call& c) {
         SetView(c.driver, Pose{c.Vector(0), Quat::Euler(c.args.Number(4), c.args.Number(3), 0)});
     }},
};

/// The arguments, if the words have the command's form.
std::optional<Arguments> Match(const Command& command, const std::vector<std::string>& words) {
    const std::vector<std::string> form = Split(command.usage, ' ');
    const bool lastLeftOut = form.back().starts_with('[') && words.size() + 1 == form.size();
    if (words.size() != form.size() && !lastLeftOut) return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (form[i] != ToLower(form[i])) arguments.push_back(words[i]);
        else if (form[i] != words[i]) return std::nullopt;
    }
    return Arguments(std::move(arguments));
}

Json Run(Driver& driver, const std::vector<std::string>& words) {
    if (words.empty()) throw CommandError("the line is empty");
    std::vector<std::string> usages;
    for (const Command& command : kCommands) {
        if (auto arguments = Match(command, words)) {
            Call call{driver, std::move(*arguments)};
            command.run(call);
            return std::move(call.answer);
        }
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
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return {answer["ok"].get<bool>(), answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace bw::driver
