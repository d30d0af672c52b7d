/*
 * Prints entries and passes them to the registered hooks, all under one lock. Contain() and
 * CurrentException() turn a thrown exception into an entry that takes the same path through
 * Write().
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

std::atomic<bool> isOutputEnabled = false;
// Recursive because a hook runs with the lock held and may log, as does Contain() when the hook
// throws.
std::recursive_mutex mutex;
std::vector<Log::Hook*> hooks;
bool isInHook = false;

}  // namespace

void Log::Write(const Entry& entry) {
    const std::lock_guard lock(mutex);
    if (entry.IsFault() || isOutputEnabled) {
        std::fprintf(stderr, "%s%s\n", entry.IsFault() ? "error: " : "", entry.message.c_str());
    }
    // A hook that logs must not be called with its own entry.
    if (std::exchange(isInHook, true)) return;
    // Contain() also makes sure that the flag below is reset; left set, it would silence every
    // hook from then on.
    for (Hook* hook : hooks) Contain([&] { hook->receive(entry); });
    isInHook = false;
}

void Log::SetOutputEnabled(bool enabled) {
    isOutputEnabled = enabled;
}

bool Log::IsOutputEnabled() {
    return isOutputEnabled;
}

bool Log::Contain(FunctionRef<void()> action) {
    try {
        action();
        return true;
    } catch (...) {
        CurrentException();
        return false;
    }
}

void Log::CurrentException() {
    try {
        // Rethrows to learn the type, so this must be called from within a catch block; elsewhere
        // it ends the program.
        throw;
    } catch (const std::exception& error) {
        Write({Kind::Exception, error.what(), {}});
    } catch (...) {
        Write({Kind::Exception, "Unknown exception", {}});
    }
}

Log::Hook::Hook(std::function<void(const Entry&)> receive) : receive(std::move(receive)) {
    const std::lock_guard lock(mutex);
    hooks.push_back(this);
}

Log::Hook::~Hook() {
    // Waits until a write on another thread has finished with this hook.
    const std::lock_guard lock(mutex);
    std::erase(hooks, this);
}
