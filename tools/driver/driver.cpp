#include "driver/driver.h"

#include "app/application.h"
#include "content/buildings/projects.h"
#include "driver/world_hash.h"
#include "engine/audio/audio_output.h"
#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"

#include <ctime>

namespace bw::driver {
namespace {

/// The processor time that this thread has used. A tick is timed by it and not by the clock on the wall, which on a
/// busy machine also counts whatever else the processor ran meanwhile; the game does its work on this one thread.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int TicksIn(float seconds) { return RoundToInt(seconds * Time::kTicksPerSecond); }

/// Moves the main camera for as long as it lives.
class BorrowedCamera {
public:
    explicit BorrowedCamera(const std::optional<Pose>& view) {
        if (!view || !Camera::Main()) return;
        camera_ = Camera::Main()->transform();
        before_ = {camera_->localPosition(), camera_->localRotation()};
        camera_->SetPose(*view);
    }
    BorrowedCamera(const BorrowedCamera&) = delete;
    BorrowedCamera& operator=(const BorrowedCamera&) = delete;
    ~BorrowedCamera() {
        if (camera_) camera_->SetLocalPose(before_);
    }

private:
    Ref<Transform> camera_;
    Pose before_;
};

} // namespace

Driver::Driver(Settings settings) : settings_(std::move(settings)), failuresBefore_(Failures::Count()) { Start(); }
Driver::~Driver() = default;

void Driver::Start() {
    application_ = std::make_unique<Application>(
        Application::Settings{.engine = {.dataDir = settings_.dataDir, .seed = settings_.seed, .date = settings_.date},
                              .scriptedServices = settings_.scriptedServices});
    Screen::SetSize(settings_.width, settings_.height);
    // The game never offers it, but a driven company may build it, and find it again after a restart.
    buildings::AddDigOnlyProject();
    // Scenes change at the end of a tick, and the first command is to find the boot scene there.
    Tick();
}

void Driver::Restart() {
    settings_.date = Clock::Utc().PlusSeconds(60);
    hands.ReleaseAll();
    application_.reset();
    Start();
}

void Driver::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        const double start = ThreadMilliseconds();
        application_->Tick();
        tickMilliseconds_.push_back(float(ThreadMilliseconds() - start));
        if (settings_.digestEvery > 0 && ++ticks_ % settings_.digestEvery == 0) LogDigest();
    }
}

void Driver::LogDigest() {
    WorldHash all;
    const auto logBody = [this](const Rigidbody& body, const Pose& pose) {
        const auto [p, q] = pose;
        Log::Debug("digest {}: {} at ({:a}, {:a}, {:a}) turned ({:a}, {:a}, {:a}, {:a})", ticks_, body.object().name, p.x,
                   p.y, p.z, q.x, q.y, q.z, q.w);
    };
    HashBodies(all, settings_.digestBodies ? logBody : std::function<void(const Rigidbody&, const Pose&)>{});
    digests_.push_back(all.value());
    Log::Debug("digest {}: {:016x}", ticks_, all.value());
}

void Driver::Wait(float seconds) { Tick(TicksIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int ticks = TicksIn(seconds); !condition(); --ticks) {
        if (ticks <= 0) return false;
        Tick();
    }
    return true;
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!WaitUntil(condition, seconds)) throw CommandError("timed out waiting for " + std::string(what));
}

FrameStats Driver::Draw() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    const BorrowedCamera camera(heldView);
    return Application::Draw(*renderer_);
}

FrameStats Driver::Screenshot(const std::string& file) {
    const FrameStats stats = Draw();
    renderer_->ReadPicture()->SavePng(file);
    return stats;
}

std::vector<std::int16_t> Driver::Record(float seconds) {
    const auto recorder = AudioOutput::OpenRecorder();
    std::vector<std::int16_t> samples;
    for (int tick = TicksIn(seconds); tick > 0; --tick) {
        Tick();
        recorder->Update();
        recorder->RecordTick(samples);
    }
    return samples;
}

Driver::TickStats Driver::TakeTickStats() {
    std::vector<float> times = TakeTickTimes();
    if (times.empty()) return {};
    std::ranges::sort(times);
    return {Count(times), times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

int Driver::errors() const { return Failures::Count() - failuresBefore_; }

} // namespace bw::driver
