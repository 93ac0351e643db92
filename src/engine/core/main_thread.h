#pragma once

#include <functional>

// Work that another thread hands to the main one, such as a provider's reply. Events and the scene are touched only
// from the main thread, and so need no locks.
namespace bw::MainThread {

/// Safe from any thread. The tick runs the work at its start, in the order in which it was posted.
void Post(std::function<void()> work);
/// Runs what was posted before this call, each piece guarded like a callback. The engine calls it once a tick.
void RunPosted();
/// Drops what has not run, so that a reply to one application never reaches the next.
void Discard();

} // namespace bw::MainThread
