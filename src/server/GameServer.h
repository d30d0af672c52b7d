#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/ServerOptions.h"

namespace server {

/// The game's web API and realtime channel on one port, served from a thread of its own for as long as this lives.
class GameServer {
public:
    /// Throws `std::runtime_error` with one clear line for faulty content, a damaged database or a port in use.
    explicit GameServer(ServerOptions options);
    ~GameServer();

    /// "127.0.0.1:port"
    std::string host() const;
    /// "http://127.0.0.1:port"
    std::string url() const;

    /// While not answering it closes every connection at once, as an unreachable server would fail them.
    void SetAnswering(bool isAnswering);

    /// Stores a save document for the device, as if it had been played elsewhere, so that it wins over a local copy.
    /// Makes the account if need be. Throws `std::runtime_error` when the document is not a player.
    void ImportSave(const std::string& deviceId, const std::string& document);
    /// The operator's way to hand a player an account to load: one on a device of its own, with the nickname, the
    /// recovery key and the save. Throws `std::runtime_error` when the document is not a player or the name is taken.
    void MakeAccount(const std::string& nickname, const std::string& key, const std::string& document);

    /// The operator's way to make the device's account a developer's, which the login reply marks as a debug account.
    /// Makes the account if need be.
    void MakeDeveloper(const std::string& deviceId);

    /// The longest that one request has held the serving thread so far, for the benchmarks.
    std::chrono::steady_clock::duration LongestCall() const;
    /// The same on the processor only, which leaves out the waits for the disk and for the other programs of a busy
    /// machine, so that a test can bound the work that one run of a call does.
    std::chrono::nanoseconds LongestBusyCall() const;

    /// Sends the logins from now on this admin setting, as if the operator had changed it.
    void ChangeAdminSetting(const std::string& name, const std::string& value);

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace server
