#pragma once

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
class Preparers {
public:
    explicit Preparers(size_t threadCount);
    /// Waits for the work under way; what has not begun is dropped.
    ~Preparers();
    Preparers(const Preparers&) = delete;
    Preparers& operator=(const Preparers&) = delete;

    void Post(const std::string& caller, std::function<void()> work);

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable wake;
    /// Work not yet begun, for each caller that has some.
    std::map<std::string, std::deque<std::function<void()>>> waiting;
    /// The callers that have work waiting and none under way, in the order of their turns.
    std::deque<std::string> turns;
    /// The callers that have work under way.
    std::set<std::string> busy;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace server
