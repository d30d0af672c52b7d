#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace server {

/// The threads that do each request's work before its transaction: unpacking, the digest and parsing. Requests wait
/// in a queue for each caller (an account, or a network before the login) and the callers take turns, one request of
/// each at a time, so that the costly bodies of one caller never keep another's waiting behind them.
///
/// At most `atOnce` requests are prepared together, since more than there are cores only take turns on them and
/// finish together, and the serving thread then gets them all at once; but a request that has been prepared for
/// `kSlow` no longer counts, so that costly bodies, one for each of several callers, keep nobody else waiting.
class Preparers {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kSlow{20};

    Preparers(size_t threadCount, size_t atOnce);
    /// Waits for the work under way; what has not begun is dropped.
    ~Preparers();
    Preparers(const Preparers&) = delete;
    Preparers& operator=(const Preparers&) = delete;

    /// One fewer than the cores that the calling thread may run on, since the serving thread needs one of its own.
    static size_t SpareCores();

    void Post(const std::string& caller, std::function<void()> work);

private:
    void Serve();
    /// Whether another request may begin now; if not, when it may at the latest, unless one ends first.
    bool HasRoom(Clock::time_point now, Clock::time_point& next) const;

    const size_t atOnce;
    std::mutex mutex;
    std::condition_variable wake;
    /// Work not yet begun, for each caller that has some.
    std::map<std::string, std::deque<std::function<void()>>> waiting;
    /// The callers that have work waiting and none under way, in the order of their turns.
    std::deque<std::string> turns;
    /// The callers that have work under way.
    std::set<std::string> busy;
    /// When each request under way began.
    std::multiset<Clock::time_point> underWay;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace server
