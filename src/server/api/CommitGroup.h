#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <boost/asio/io_context.hpp>

#include "server/net/WebMessage.h"
#include "server/storage/LogSyncer.h"

namespace server {

class Answer;
class Database;

/// Finishes the requests whose preparing is done, those that are ready together in one transaction, so that they
/// share one sync of the disk. Each call is a savepoint of its own, so that a refusal undoes only its own changes, and
/// no reply leaves before the whole group is on the disk. The disk syncs on a thread of its own, while the serving
/// thread goes on with the next group, which then shares the next sync with the groups that came meanwhile. Lives on
/// the server's thread.
class CommitGroup {
public:
    /// Called with the reply once the request, and the body in it, have ended, and with the most bytes that it held.
    using Delivery = std::function<void(WebReply reply, size_t heldBytes)>;

    /// `beforeSync` as `ServerOptions::beforeLogSync`.
    CommitGroup(Database& database, boost::asio::io_context& io, std::function<void()> beforeSync);

    void Add(std::shared_ptr<Answer> answer, Delivery deliver);
    /// A transaction of the serving thread's own, such as a socket's event: committed at once without waiting for the
    /// disk, so that nobody waits for it there, and `then` called on the serving thread once it is on the disk, or with
    /// false when it could not be put there. Throws as `Database::Transact` does, and then calls nothing back.
    void Transact(const std::function<void()>& work, LogSyncer::Done then);
    /// The longest that one call has held the serving thread, for the benchmarks.
    std::chrono::steady_clock::duration longestCall() const { return longest; }
    /// The same on the processor only, which leaves out the waits for the disk and for other programs.
    std::chrono::nanoseconds longestBusyCall() const { return longestBusy; }

private:
    struct Waiting {
        std::shared_ptr<Answer> answer;
        Delivery deliver;
    };

    /// A call that has its reply.
    struct Finished {
        Waiting call;
        WebReply reply;
    };

    void Commit();
    /// Once the group is on the disk, or has failed to get there.
    void Deliver(std::vector<Finished> group, bool isOnDisk);
    static void Deliver(Finished& call);

    Database& database;
    boost::asio::io_context& io;
    std::vector<Waiting> waiting;
    std::chrono::steady_clock::duration longest{};
    std::chrono::nanoseconds longestBusy{};
    /// Before the context ends, since what it calls back is posted there.
    LogSyncer syncer;
};

}  // namespace server
