// A real game process killed at random moments of play: what it had saved is always there when it starts again, and
// the data folder can always be read.

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bw {
namespace {

/// The driver as a child process, fed commands on its standard input; its answers are read on its standard output.
class GameProcess {
public:
    explicit GameProcess(const std::string& dataDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipes");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (const int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, end);
        std::string program = BRACKWOLD_DRIVER_PROGRAM, option = "--data-dir";
        std::string folder = dataDir;
        char* argv[] = {program.data(), option.data(), folder.data(), nullptr};
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (failed) throw std::runtime_error("cannot start " + program);
        commands_ = fdopen(in[1], "w");
        answers_ = fdopen(out[0], "r");
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        Kill();
        std::fclose(commands_);
        std::fclose(answers_);
    }

    void Send(std::string_view line) {
        std::fputs(fmt::format("{}\n", line).c_str(), commands_);
        std::fflush(commands_);
    }
    /// The next answer; none once the process has gone, nor one that it was cut off in.
    std::optional<nlohmann::json> Answer() {
        std::string line;
        for (int c; (c = std::fgetc(answers_)) != '\n'; line += char(c))
            if (c == EOF) return std::nullopt;
        return nlohmann::json::parse(line);
    }
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

/// What the company may hold when it is next started: no less than it had at its last save, no more than play gave it.
struct Bounds {
    int least = 0, most = 0;
};

int Granted(std::string_view command) {
    constexpr std::string_view kGrant = "grant coins ";
    return command.starts_with(kGrant) ? std::stoi(std::string(command.substr(kGrant.size()))) : 0;
}

/// One life of the game: it resumes the company (or makes it), plays grants, waits and saves, and is killed after
/// `life`. Checks what it resumed against the bounds, and answers those of the next life.
Bounds Live(const std::string& dataDir, bool first, Bounds bounds, std::mt19937& random,
            std::chrono::milliseconds life) {
    GameProcess game(dataDir);
    if (first) {
        // Not killed before the company exists: there would be nothing to resume.
        game.Send("company Killed\nstate");
        EXPECT_EQ(game.Answer().value_or(nullptr)["ok"], true) << "the company is made";
        const int coins = game.Answer().value()["coins"];
        bounds = {coins, coins};
    }
    std::vector<std::string> commands{first ? "state" : "resume", "state"};
    for (int round = 0; round < 80; ++round) {
        commands.push_back(fmt::format("grant coins {}", std::uniform_int_distribution(1, 500)(random)));
        commands.emplace_back("state");
        // Saves in a row, so that more kills land in the middle of writing one.
        if (random() % 3 == 0) commands.insert(commands.end(), 1 + random() % 4, "save");
        commands.push_back(fmt::format("wait {:.2f}", std::uniform_real_distribution(0.05, 3.0)(random)));
    }
    for (const std::string& command : commands) game.Send(command);
    std::thread killer([&] {
        std::this_thread::sleep_for(life);
        game.Kill();
    });

    bool resumed = first;
    int latest = bounds.most;
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const auto answer = game.Answer();
        if (!answer) {
            // Cut short: a grant has given its coins before it answers, and an autosave may have kept them.
            bounds.most = std::max(bounds.most, latest + Granted(command));
            break;
        }
        EXPECT_EQ((*answer)["ok"], true) << answer->dump();
        // A grant settles for a moment before it answers, and an autosave then may keep it before any state is read.
        latest += Granted(command);
        bounds.most = std::max(bounds.most, latest);
        if (command == "state" && answer->contains("coins")) {
            latest = (*answer)["coins"];
            if (!resumed) {
                EXPECT_GE(latest, bounds.least) << "the company has all that it had at its last save";
                EXPECT_LE(latest, bounds.most) << "and nothing that it was never given";
                resumed = true;
            }
            bounds.most = std::max(bounds.most, latest);
        } else if (command == "save") {
            bounds.least = latest;
        }
    }
    killer.join();
    return bounds;
}

TEST(KillPlayTest, AGameKilledAtRandomMomentsKeepsWhatItLastSavedAndItsDataFolderStaysReadable) {
    // A command sent to a game that has just been killed must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    TempFolder dataDir;
    std::mt19937 random(17);
    Bounds bounds;
    for (int life = 0; life < 8; ++life) {
        SCOPED_TRACE(fmt::format("life {}", life));
        bounds = Live(dataDir.path(), life == 0, bounds, random,
                      std::chrono::milliseconds(std::uniform_int_distribution(100, 3000)(random)));
    }
    // The last life is checked by one more start.
    GameProcess game(dataDir.path());
    game.Send("resume");
    EXPECT_EQ(game.Answer().value_or(nullptr)["ok"], true);
    game.Send("state");
    const int coins = game.Answer().value()["coins"];
    EXPECT_GE(coins, bounds.least);
    EXPECT_LE(coins, bounds.most);
}

} // namespace
} // namespace bw
