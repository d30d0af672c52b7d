#pragma once

#include "server/ServerOptions.h"
#include "server/Time.h"
#include "server/content/Content.h"
#include "server/endpoints/Mailbox.h"
#include "server/realtime/ChatRooms.h"
#include "server/realtime/SocketRoster.h"
#include "server/storage/Database.h"

namespace server {

/// What the web API and the realtime channel work on. Only the server's thread touches it.
struct Backend {
    explicit Backend(ServerOptions serverOptions)
        : options(std::move(serverOptions)),
          content(options),
          database(options.dataFolder / "server.db", options.cacheKibibytes) {
        database.Transact([this] { PostLetters(database, content.mails); });
    }

    Time now() const { return std::chrono::floor<std::chrono::seconds>(options.now()); }

    const ServerOptions options;
    Content content;
    Database database;
    ChatRooms rooms;
    SocketRoster sockets;
};

}  // namespace server
