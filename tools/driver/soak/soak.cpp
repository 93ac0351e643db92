#include "driver/soak/soak.h"

#include "driver/reports.h"
#include "driver/shortcuts.h"
#include "driver/soak/random_hands.h"
#include "driver/world.h"
#include "engine/core/failures.h"
#include "engine/core/per_app.h"
#include "engine/platform/localization.h"
#include "engine/scene/find.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "game/session/storage/profiles.h"

#include <fmt/core.h>

namespace bw::driver::soak {
namespace {

/// Often enough to name the moment of a fault, seldom enough that walking the world costs little beside the ticks.
constexpr double kCheckEvery = 1; ///< Seconds of game time.

/// `termsBefore` counts the terms that had no text when the soak began.
void Check(const Driver& driver, double seconds, std::size_t termsBefore) {
    if (driver.errors() > 0)
        throw CommandError(fmt::format("a callback failed by {:.1f} s of the soak: {}", seconds, Failures::Last()));
    if (const std::string path = FirstNonFinitePose(); !path.empty())
        throw CommandError(fmt::format("the pose of {} is not finite by {:.1f} s of the soak", path, seconds));
    // A term without a text reads as itself: the player sees "BUILDING_PROJECT_…" on a screen.
    if (const auto& missing = Localization::MissingTerms(); missing.size() > termsBefore)
        throw CommandError(fmt::format("the term {} has no text, by {:.1f} s of the soak", missing.back(), seconds));
}

} // namespace

void Restart(Driver& driver) {
    driver.Restart();
    // Random input may have left the company on the menus, or deleted it.
    if (!Profiles::Instance().GetProfilesList().empty()) shortcuts::Resume(driver);
}

std::string FirstNonFinitePose() {
    for (const Ref<Object> object : AllObjects()) {
        const Pose pose = object->transform().pose();
        if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) return object->Path();
    }
    return {};
}

void Run(Driver& driver, const Settings& settings) {
    RandomHands hands(driver, settings.seed);
    std::size_t termsBefore = Localization::MissingTerms().size();
    double nextCheck = 0, nextSample = 0, nextPicture = 0, nextRestart = settings.restartEvery, inTown = 0;
    driver.TakeTickTimes();
    // The game's clock starts again with each restart, so the soak keeps its own.
    double seconds = 0, clock = Time::PreciseReal();
    const auto advance = [&] { seconds += Time::PreciseReal() - std::exchange(clock, Time::PreciseReal()); };
    for (; seconds < settings.seconds; advance()) {
        if (settings.restartEvery > 0 && seconds >= nextRestart) {
            hands.LetGo();
            Restart(driver);
            clock = Time::PreciseReal();
            termsBefore = Localization::MissingTerms().size();
            nextRestart += settings.restartEvery;
        }
        if (seconds >= nextCheck) {
            Check(driver, seconds, termsBefore);
            if (IsInTown()) inTown += kCheckEvery;
            nextCheck += kCheckEvery;
        }
        if (seconds >= nextSample && settings.onSample) {
            const std::vector<float> ticks = driver.TakeTickTimes();
            settings.onSample({seconds, ResidentMegabytes(), PerApp<Lifecycle>().objectCount(),
                               ticks.empty() ? 0 : std::ranges::max(ticks), Scenes::Active().name(), inTown});
            nextSample += settings.sampleEvery;
        }
        if (settings.drawEvery > 0 && seconds >= nextPicture) {
            // What the renderer keeps of textures, meshes and texts must not grow either.
            driver.Draw();
            nextPicture += settings.drawEvery;
        }
        hands.Act();
    }
    hands.LetGo();
    Check(driver, settings.seconds, termsBefore);
}

} // namespace bw::driver::soak
