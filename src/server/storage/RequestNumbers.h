#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

class Database;

/// Tells the first arrival of a signed request from its repeats. The game gives every request that it signs a number,
/// rising through its run, and the signature covers it. Each login keeps the highest number that it has taken and a
/// mark for each of those just below, as network protocols keep an anti-replay window: requests may arrive out of
/// order within it, and every number is taken once. The window lies with the login in `accounts`, so that a restart of
/// the server opens no old number; a new login begins an empty one.
class RequestNumbers {
public:
    /// How many numbers, the highest taken one among them, the window tells apart. The game sends one request at a
    /// time, so only the realtime channel's few come in between.
    static constexpr int64_t kWindow = 64;

    /// The highest number taken, and a mark for each number below it that has been taken too: bit n stands for the
    /// number n below the highest.
    struct Window {
        int64_t highest = 0;
        uint64_t taken = 0;

        /// False for a number taken before, for one too far below the highest to tell, and for one below 1.
        bool Take(int64_t number);
    };

    explicit RequestNumbers(Database& database) : database(database) {}

    /// The number that a request's header names: decimal digits, from 1 and without a leading zero, so that each
    /// number has one text.
    static std::optional<int64_t> Read(std::string_view text);
    /// The window of the account's login with the number taken in it; none when the number cannot be taken.
    std::optional<Window> Taken(int64_t accountId, int64_t number);
    /// Keeps the window with the login, so that its numbers stay taken also after a restart.
    void Store(int64_t accountId, const Window& window);
    /// Both at once. False when the number cannot be taken.
    bool Take(int64_t accountId, int64_t number);

private:
    Database& database;
};

}  // namespace server
