#include "engine/core/main_thread.h"

#include "engine/core/failures.h"

#include <mutex>
#include <utility>
#include <vector>

namespace bw::MainThread {
namespace {

struct Mailbox {
    std::mutex lock;
    std::vector<std::function<void()>> posted;
};

/// Outlives the application, because other threads may still post while it ends.
Mailbox& TheMailbox() {
    static auto* mailbox = new Mailbox;
    return *mailbox;
}

std::vector<std::function<void()>> TakePosted() {
    Mailbox& mailbox = TheMailbox();
    const std::scoped_lock held(mailbox.lock);
    return std::exchange(mailbox.posted, {});
}

} // namespace

void Post(std::function<void()> work) {
    Mailbox& mailbox = TheMailbox();
    const std::scoped_lock held(mailbox.lock);
    mailbox.posted.push_back(std::move(work));
}

void RunPosted() {
    // Taken out first: the work may post more, which waits for the next tick.
    for (const auto& work : TakePosted()) {
        try {
            work();
        } catch (...) {
            Failures::ReportCurrentException("work posted to the main thread");
        }
    }
}

void Discard() { TakePosted(); }

} // namespace bw::MainThread
