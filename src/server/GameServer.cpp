/*
 * Runs a backend and its listener behind a small handle, and lets the operator change accounts and
 * settings while the server runs. The host and the timings are read straight from the listener.
 * Changes to the backend go through the listener's Run instead, because the backend belongs to the
 * serving thread, and those that touch the database also sit in a transaction there.
 */
#include "server/GameServer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/codec/Digest.h"
#include "server/Backend.h"
#include "server/endpoints/PlayerNames.h"
#include "server/net/Listener.h"
#include "server/storage/AccountKeys.h"
#include "server/storage/Accounts.h"
#include "server/storage/SaveDocument.h"
#include "server/storage/Saves.h"

namespace server {

struct GameServer::Running {
    explicit Running(ServerOptions options)
        : backend(std::move(options)), listener(backend, backend.options.address, backend.options.port) {}

    // Declared before the listener, which is built from it and, as members end in reverse order,
    // is gone before the backend ends.
    Backend backend;
    Listener listener;
};

GameServer::GameServer(ServerOptions options) {
    // Filled in before the options move into the backend, where they are const.
    if (!options.reportFault) options.reportFault = [](const std::string& fault) { fmt::print(stderr, "{}\n", fault); };
    running = std::make_unique<Running>(std::move(options));
}

// Defined here because unique_ptr needs the complete Running to delete it.
GameServer::~GameServer() = default;

std::string GameServer::host() const {
    return running->listener.host();
}

std::string GameServer::url() const {
    return "http://" + host();
}

std::chrono::steady_clock::duration GameServer::LongestCall() const {
    return running->listener.LongestCall();
}

std::chrono::nanoseconds GameServer::LongestBusyCall() const {
    return running->listener.LongestBusyCall();
}

void GameServer::SetAnswering(bool isAnswering) {
    running->listener.SetAnswering(isAnswering);
}

void GameServer::MakeAccount(const std::string& nickname, const std::string& key, const std::string& document) {
    const std::string deviceId = RandomToken();
    // Runs first, so that the lookup below finds the account; an unreadable document throws here,
    // before anything is stored.
    ImportSave(deviceId, document);
    Backend& backend = running->backend;
    running->listener.Run([&] {
        backend.database.Transact([&] {
            const Account account = Accounts(backend.database).Find(deviceId).value();
            if (!PlayerNames(backend.database).Claim(account.playerId(), nickname)) {
                throw std::runtime_error("Another player holds the name " + nickname);
            }
            AccountKeys(backend.database).Add(account.id, key, true, backend.now());
        });
    });
}

void GameServer::ImportSave(const std::string& deviceId, const std::string& document) {
    Backend& backend = running->backend;
    // Parsed on the caller's thread, so that a bad document costs the serving thread nothing.
    const auto save = SaveDocument::Read(document, backend.options.assemblyName);
    if (!save) throw std::runtime_error("The document is not a readable player");
    running->listener.Run([&] {
        backend.database.Transact([&] {
            Accounts accounts(backend.database);
            Account account = accounts.FindOrCreate(deviceId, backend.now());
            accounts.RenewStamp(account, backend.now());
            Saves(backend.database, account.id).Store(*save, backend.now());
        });
    });
}

void GameServer::MakeDeveloper(const std::string& deviceId) {
    Backend& backend = running->backend;
    running->listener.Run([&] {
        backend.database.Transact([&] {
            // Comes before the update, so that there is a row for it to match.
            const Account account = Accounts(backend.database).FindOrCreate(deviceId, backend.now());
            backend.database.Execute("UPDATE accounts SET is_debug = 1 WHERE id = ?", account.id);
        });
    });
}

void GameServer::ChangeAdminSetting(const std::string& name, const std::string& value) {
    // Changes the running server's content and not its database.
    running->listener.Run([&] { running->backend.content.adminSettings[name] = value; });
}

}  // namespace server
