/*
 * Brings the analytics service up, then fetches its remote values once. Init starts a dependency
 * check that answers through a callback; a bad answer leads to one repair and a second check, and
 * a good one sets mIsInitialized. OnFrame waits for that flag, tells the listeners, sets the
 * default value and starts the fetch. Only a successful fetch activates the values; the other
 * results are logged at most.
 */
#include "game/services/analytics/firebase_manager.h"

#include "engine/core/log.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "game/services/service_reply.h"

namespace bw {
namespace {

constexpr std::int64_t kDefaultAdEveryViews = 2;

using FetchResult = AnalyticsProvider::FetchResult;

void LogFetchEnd(FetchResult::End end) {
    switch (end) {
    case FetchResult::End::Canceled: Log::Info("Fetch canceled."); break;
    case FetchResult::End::Faulted: Log::Info("Fetch encountered an error."); break;
    case FetchResult::End::Completed: Log::Info("Fetch completed successfully!"); break;
    }
}

} // namespace

Ref<FirebaseManager> FirebaseManager::Instance() { return FindCached<FirebaseManager>("FirebaseManager"); }

void FirebaseManager::Init() { CheckDependencies(true); }

void FirebaseManager::CheckDependencies(bool mayFix) {
    // The second check gets the callback that logs a failure instead of repairing again, so the
    // two cannot loop.
    Services::Analytics().CheckDependencies(
        WhileAlive(this, mayFix ? &FirebaseManager::DependenciesChecked : &FirebaseManager::DependenciesFixed));
}

void FirebaseManager::DependenciesChecked(const std::string& status) {
    if (status == AnalyticsProvider::kAvailable) mIsInitialized = true;
    else Services::Analytics().FixDependencies(WhileAlive(this, &FirebaseManager::CheckAgain));
}

void FirebaseManager::CheckAgain() { CheckDependencies(false); }

void FirebaseManager::DependenciesFixed(const std::string& status) {
    if (status == AnalyticsProvider::kAvailable) mIsInitialized = true;
    else Log::Error("Could not resolve all analytics dependencies: {}", status);
}

int FirebaseManager::GetRemoteValue(std::string_view keyName) {
    const std::int64_t value = Services::Analytics().remoteValues.Get(keyName, 0);
    // A stored 4294967301, which is 2^32 + 5, comes back as 5.
    return int(std::uint32_t(std::uint64_t(value))); // Its lower 32 bits.
}

void FirebaseManager::OnFrame() {
    if (!mIsInitialized || mIsCalled) return;
    // Set before the listeners run, so the steps below happen once in this object's life.
    mIsCalled = true;
    // The listeners hear of it before the defaults are in place.
    OnFirebaseReady.Raise();
    // Set ahead of the fetch, so there is a value to read while it is under way.
    Services::Analytics().remoteValues[std::string(kAdEveryViews)] = kDefaultAdEveryViews;
    Fetch();
}

void FirebaseManager::Fetch() {
    Log::Info("Fetching data...");
    Services::Analytics().FetchRemoteValues(WhileAlive(this, &FirebaseManager::FetchComplete));
}

void FirebaseManager::FetchComplete(const FetchResult& result) {
    LogFetchEnd(result.end);
    switch (result.status) {
    case FetchResult::Status::Success: {
        // Made into text here and captured by value, because the callback may run after the result
        // is gone.
        const std::string fetchedAt = result.time.ToIso();
        Services::Analytics().ActivateRemoteValues(
            [fetchedAt] { Log::Info("Remote data loaded and ready (last fetch time {}).", fetchedAt); });
        break;
    }
    case FetchResult::Status::Throttled: Log::Info("Fetch throttled until {}", result.time.ToIso()); break;
    case FetchResult::Status::Error: Log::Info("Fetch failed for unknown reason"); break;
    case FetchResult::Status::Pending: Log::Info("Latest Fetch call still pending."); break;
    case FetchResult::Status::Unknown: break;
    }
}

} // namespace bw
