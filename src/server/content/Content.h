#pragma once

#include "server/Json.h"
#include "server/ServerOptions.h"
#include "server/content/Mails.h"
#include "server/content/Translations.h"
#include "server/content/World.h"

namespace server {

/// What the server sends to every player alike, read and checked once at start.
struct Content {
    explicit Content(const ServerOptions& options);

    const Json tables;
    const Translations translations;
    /// All texts. The two data versions in it are digests of the content, since the game's caches never expire.
    /// The operator may change a setting while the server runs, for the logins that follow.
    Json adminSettings;
    const World world;
    const Mails mails;

    bool needsSignatures() const;
};

}  // namespace server
