#pragma once

/// The codes of a reply's "errorCode", with the meaning that the game and its server give each. The game carries out
/// 1 to 99 itself, hands 100 to 999 to the caller, and makes the negative ones itself for a reply that never came.
/// Several endpoints give one number a meaning of their own; each meaning has a member of its own, with the number
/// that the wire has always had.
namespace protocol {

enum class Code : int {
    // Made by the game for a request that got no answer it could use.

    /// The request timed out: a request without retry gets it, one with retry offers the retry box first.
    TimedOut = -1003,
    /// The server could not unpack the body, or its signature did not fit it: the game treats it as a network failure
    /// and offers to send the request again.
    DamagedInTransit = -1002,
    /// The reply could not be read, or its signature did not fit it.
    UnreadableReply = -1001,
    /// No connection, or an HTTP error status.
    TransportError = -1000,

    None = 0,

    // Commands of the request layer, which the game carries out before the caller hears of them.

    /// The reply's "url" item is opened.
    OpenUrl = 1,
    /// The message, with a button that opens the "url" item.
    OfferUrl = 2,
    /// The message, and the "url" item once it is closed. The server sends it when it cannot store a request.
    ShowMessage = 3,
    /// The message, then back to the login. The server sends it for a login that has ended.
    BackToLogin = 4,
    /// The message again and again: the game must be updated.
    DemandUpdate = 5,
    /// The message, then the game quits.
    Quit = 6,
    /// The message, with a choice between an error report and quitting.
    ReportOrQuit = 7,
    /// The last number that is a command.
    LastCommand = 99,

    // Refusals, which each caller handles with its own messages.

    /// Something is not possible now, and the server's message says why: the guild screens show it (a guild name
    /// that breaks the rules), most other callers stay silent (no world boss found, no fight to report, no
    /// nickname yet).
    NotAvailable = 100,
    /// set_player_name: another player holds the nickname; the game asks for another.
    NicknameTaken = 100,
    /// set_recommender: no player has that nickname; the game says so.
    UnknownRecommender = 100,
    /// login_v2: the device's account was played under another id; the game asks to log in with that one.
    PlayedUnderAnotherId = 101,
    /// start_pvp: the arena is closed for maintenance; the world boss gates take it alike. The game says so.
    UnderMaintenance = 101,
    /// set_rank_v6: the season of the reported fight has ended; the game says that the fight does not count.
    ResultAfterSeason = 101,
    /// get_rank_v3: the player has no entry in that season; the kingdom shows no record.
    NoEntry = 101,
    /// The kingdom's actions: the game's picture is out of date (another cell, a path off the land, a target that
    /// is gone, a fight that is not open). It reloads.
    KingdomStale = 101,
    /// load_account: no player has that nickname.
    UnknownAccount = 101,
    /// appoint_member_rank: the member must stand with the master in the kingdom or on the guild's land. No server
    /// sends it now; the game explains it.
    MemberNotAtHand = 101,
    /// find_pvp_rank_v7, start_pvp: the body's season is not the running one; the game says the season has ended.
    SeasonOver = 102,
    /// The world boss gate has ended; the game says so and downloads the gates again.
    GateClosed = 102,
    /// The kingdom's actions: the rules refuse it now (worn out, fighting, no party, exposed). The game reloads.
    KingdomNotAllowed = 102,
    /// load_account: the key does not fit the nickname, or the name has failed too often lately.
    WrongKey = 102,
    /// create_guild: another guild has that name; the game asks for another.
    GuildNameTaken = 102,
    /// appoint_member_rank: the member must be away from other guilds' members. No server sends it now; the game
    /// explains it.
    MemberExposed = 102,
    /// The arena has no opponents ready yet; the game asks to try again later.
    NoOpponents = 103,
    /// The kingdom's actions: the guild's stock does not pay the price. The game reloads.
    KingdomShort = 103,
    /// The league or the world boss gate is not the player's; the game says that it cannot be entered.
    NotOpenToPlayer = 104,
    /// Who left a guild waits a day before joining or founding another; the game says so.
    RejoinWait = 105,
    /// No server sends it now; the arena and the world boss gates take it as `NotOpenToPlayer`.
    NotOpenEither = 105,
    /// start_pvp: the day's fights are used up.
    DailyLimit = 110,
    /// The guild that the body names is not the caller's. The guild screens download the guild again.
    WrongGuild = 110,
    /// The caller's guild rank does not give the right. The guild screens download the guild again.
    NoRight = 120,
    /// A guild's limit is reached: members, waiting seats, requests, officers, presents. The game says so.
    Full = 130,
    /// The guild has changed meanwhile, or the request was carried out already. The guild screens download it again.
    GuildStale = 150,
    /// The kingdom's endpoints: the caller is no member of a guild, or only waits to be one. The game downloads the
    /// guild again.
    NotAMember = 200,
    /// The login has ended: 300 to 302 send the game back to its login.
    FirstExpiredLogin = 300,
    LastExpiredLogin = 302,
    /// The body is not what the endpoint reads.
    BadRequest = 400,
    UnknownEndpoint = 404,
    /// save_player_v2: a newer save is stored already.
    Overtaken = 409,
    /// The body is larger than the server takes; the game shows the message once and does not send it again.
    TooLarge = 413,
    /// The last number that the caller handles.
    LastRefusal = 999,
};

constexpr int Number(Code code) {
    return static_cast<int>(code);
}

/// The game keeps a reply's code as the number that came; these compare it with a meaning.
constexpr bool operator==(int number, Code code) {
    return number == Number(code);
}

/// For a `switch` on the meanings that one endpoint gives.
constexpr Code CodeOf(int number) {
    return static_cast<Code>(number);
}

/// 1 to 99: the request layer carries it out.
constexpr bool IsCommand(int number) {
    return number >= Number(Code::OpenUrl) && number <= Number(Code::LastCommand);
}

/// 100 to 999: a refusal that the caller handles with its own messages.
constexpr bool IsForCaller(int number) {
    return number >= Number(Code::NotAvailable) && number <= Number(Code::LastRefusal);
}

/// 100 to 199 from a kingdom endpoint: the game's picture of the map is out of date, or the rules refuse; it
/// reloads.
constexpr bool IsKingdomRefusal(int number) {
    return number >= Number(Code::NotAvailable) && number < Number(Code::NotAMember);
}

/// The transport failed, or the server could not take the body as sent: worth sending again.
constexpr bool IsNetworkFailure(int number) {
    return number >= Number(Code::DamagedInTransit) && number <= Number(Code::TransportError);
}

constexpr bool IsExpiredLogin(int number) {
    return number >= Number(Code::FirstExpiredLogin) && number <= Number(Code::LastExpiredLogin);
}

}  // namespace protocol
