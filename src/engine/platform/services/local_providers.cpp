/*
 * Stands in for the analytics, social and advertising services by posting each reply to the main
 * thread, so a caller's own call has returned before its answer arrives. The social calls that
 * take a result all end with the same unavailable message.
 */
#include "engine/platform/services/local_providers.h"

#include "engine/core/main_thread.h"

namespace bw {

void LocalAnalytics::CheckDependencies(Reply<std::string> status) {
    MainThread::Post([status] { status(std::string(kAvailable)); });
}

void LocalAnalytics::FixDependencies(Reply<> done) { MainThread::Post(done); }

void LocalAnalytics::FetchRemoteValues(Reply<FetchResult> result) {
    const FetchResult nothingNew{FetchResult::End::Completed, FetchResult::Status::Success, Clock::Local()};
    MainThread::Post([result, nothingNew] { result(nothingNew); });
}

void LocalAnalytics::ActivateRemoteValues(Reply<> done) { MainThread::Post(done); }

// The flag changes only when the posted task runs, and before `done`, so code called from `done`
// already sees it set.
void LocalSocial::Initialize(Reply<> done) {
    MainThread::Post([this, done] {
        isInitialized = true;
        done();
    });
}

void LocalSocial::LogIn(const std::vector<std::string>& /*readPermissions*/, Reply<Result> result) {
    MainThread::Post([result] { result({std::string(kUnavailable), {}}); });
}

// There is no reply to carry the message here, so the refusal is thrown within the call.
void LocalSocial::Share(const Link& /*link*/) { throw ServiceError(std::string(kUnavailable)); }

void LocalSocial::Request(const AppRequest& /*request*/, Reply<Result> result) {
    MainThread::Post([result] { result({std::string(kUnavailable), {}}); });
}

void LocalSocial::Get(std::string_view /*path*/, Reply<Result> result) {
    MainThread::Post([result] { result({std::string(kUnavailable), {}}); });
}

void LocalAds::Initialize(const Account& /*account*/) {
    // The task uses this object, which must still exist when the task runs.
    MainThread::Post([this] { initialized.Raise(); });
}

} // namespace bw
