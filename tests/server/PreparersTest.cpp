/*
 * Checks how many cores Preparers counts as spare and when it lets waiting work begin. The first
 * test narrows the thread's own set of cores and reads the count. The second posts work that
 * blocks until it is released, notes when each piece began and compares the times with
 * Preparers::kSlow.
 */
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/net/Preparers.h"

namespace server {
namespace {

using Clock = Preparers::Clock;

/// Keeps the test's thread to the first `count` of the cores that it may use, for as long as it lives.
class KeptToCores {
public:
    explicit KeptToCores(int count) {
        sched_getaffinity(0, sizeof before, &before);
        cpu_set_t some;
        CPU_ZERO(&some);
        // Takes cores from the lowest number up until there are enough. A thread that has fewer
        // than count keeps all of them.
        for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&some) < count; ++core) {
            if (CPU_ISSET(core, &before)) CPU_SET(core, &some);
        }
        sched_setaffinity(0, sizeof some, &some);
    }
    // Copying is ruled out below, because each copy would set the cores back once more when it
    // ends.
    ~KeptToCores() { sched_setaffinity(0, sizeof before, &before); }
    KeptToCores(const KeptToCores&) = delete;
    KeptToCores& operator=(const KeptToCores&) = delete;

private:
    cpu_set_t before{};
};

TEST(PreparersTest, ThereIsACoreForEachButOneOfThoseThatTheServerMayRunOn) {
    cpu_set_t usable;
    sched_getaffinity(0, sizeof usable, &usable);
    if (CPU_COUNT(&usable) < 3) GTEST_SKIP() << "needs three cores";
    {
        // The inner scope gives all the cores back before the next object saves the set that it
        // will restore.
        const KeptToCores three(3);
        EXPECT_EQ(Preparers::SpareCores(), 2u);
    }
    const KeptToCores one(1);
    // A single core still counts as one, not as none, so that work can go on.
    EXPECT_EQ(Preparers::SpareCores(), 1u);
}

TEST(PreparersTest, NoMoreBeginThanThereAreCoresUntilThoseUnderWayHaveTakenLong) {
    constexpr size_t kAtOnce = 2;
    constexpr size_t kCallers = 4;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Clock::time_point> begun;
    bool isReleased = false;
    {
        // The mutex, the condition and the list are declared before this, so they outlive the work
        // that refers to them.
        Preparers preparers(kCallers, kAtOnce);
        for (size_t caller = 0; caller < kCallers; ++caller) {
            preparers.Post(fmt::format("account {}", caller), [&] {
                std::unique_lock lock(mutex);
                begun.push_back(Clock::now());
                changed.notify_all();
                // Waiting releases the mutex, so the others can note their start while this one
                // still counts as under way.
                changed.wait(lock, [&] { return isReleased; });
            });
        }
        std::unique_lock lock(mutex);
        // Costly work under way makes room for the others in the end.
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return begun.size() == kCallers; }));
        isReleased = true;
        changed.notify_all();
    }
    ASSERT_EQ(begun.size(), kCallers);
    std::ranges::sort(begun);
    // The requests at index 2 and 3 are those beyond the two allowed at once, and must have begun
    // at least kSlow after the first.
    for (size_t later = kAtOnce; later < kCallers; ++later) {
        EXPECT_GE(begun[later] - begun[0], Preparers::kSlow) << "request " << later;
    }
}

}  // namespace
}  // namespace server
