#include "server/api/CommitGroup.h"

#include <ctime>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>
#include <boost/asio/post.hpp>

#include "server/api/WebApi.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// A group stops taking calls after this long, so that the sockets and the next group are not kept waiting.
constexpr std::chrono::milliseconds kGroupTime{20};

/// The processor time of the calling thread.
std::chrono::nanoseconds BusyTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

CommitGroup::CommitGroup(Database& database, boost::asio::io_context& io, std::function<void()> beforeSync)
    : database(database), io(io), syncer(database.file(), std::move(beforeSync)) {}

void CommitGroup::Add(std::shared_ptr<Answer> answer, Delivery deliver) {
    waiting.push_back({std::move(answer), std::move(deliver)});
    if (waiting.size() == 1) boost::asio::post(io, [this] { Commit(); });
}

void CommitGroup::Transact(const std::function<void()>& work, LogSyncer::Done then) {
    database.TransactUnsynced(work);
    syncer.AfterSync([this, then = std::move(then)](bool isOnDisk) mutable {
        boost::asio::post(io, [then = std::move(then), isOnDisk] { then(isOnDisk); });
    });
}

void CommitGroup::Commit() {
    using Clock = std::chrono::steady_clock;
    std::vector<Waiting> group = std::exchange(waiting, {});
    std::vector<std::optional<WebReply>> replies(group.size());
    size_t finished = 0;
    // The call that SQLite rolled the group back in, which has answered so already.
    std::optional<size_t> failed;
    bool isCommitted = false;
    const auto start = Clock::now();
    try {
        database.TransactUnsynced([&] {
            while (finished < group.size() && Clock::now() - start < kGroupTime) {
                // Counted before it runs, so that a call that fails is answered and never runs again.
                const size_t call = finished++;
                const auto callStart = Clock::now();
                const auto busyStart = BusyTime();
                replies[call] = group[call].answer->Finish();
                longest = std::max(longest, Clock::now() - callStart);
                longestBusy = std::max(longestBusy, BusyTime() - busyStart);
                // As after a full disk: none of the group is stored, and a call after it must not run outside it.
                if (!database.IsInTransaction()) {
                    failed = call;
                    throw SQLite::Exception("the disk refused a write, and all of its group was rolled back",
                                            SQLITE_ABORT);
                }
            }
        });
        isCommitted = true;
    } catch (const SQLite::Exception& error) {
        for (size_t call = 0; call < finished; ++call) {
            if (call != failed || !replies[call]) replies[call] = group[call].answer->Unstored(error);
        }
    }

    // What did not fit, and the calls with more to settle, go behind those that came meanwhile.
    std::vector<Finished> done;
    std::vector<Waiting> again;
    for (size_t call = 0; call < group.size(); ++call) {
        if (call < finished && replies[call]) {
            done.push_back({std::move(group[call]), std::move(*replies[call])});
        } else {
            again.push_back(std::move(group[call]));
        }
    }
    for (Waiting& call : again) Add(std::move(call.answer), std::move(call.deliver));
    if (!isCommitted) {
        for (Finished& call : done) Deliver(call);
        return;
    }
    auto synced = std::make_shared<std::vector<Finished>>(std::move(done));
    syncer.AfterSync([this, synced](bool isOnDisk) {
        boost::asio::post(io, [this, synced, isOnDisk] { Deliver(std::move(*synced), isOnDisk); });
    });
}

void CommitGroup::Deliver(std::vector<Finished> group, bool isOnDisk) {
    const SQLite::Exception unsynced("the disk did not sync the server's log", SQLITE_IOERR);
    for (Finished& call : group) {
        if (isOnDisk) {
            call.call.answer->Stored();
        } else {
            call.reply = call.call.answer->Unstored(unsynced);
        }
        Deliver(call);
    }
}

void CommitGroup::Deliver(Finished& call) {
    const size_t heldBytes = call.call.answer->HeldBytes();
    call.call.answer.reset();
    call.call.deliver(std::move(call.reply), heldBytes);
}

}  // namespace server
